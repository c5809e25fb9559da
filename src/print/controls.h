// Printer controls: the test line, line and page advance, the LaserJet vertical
// move and the vertical positioning of an overlay page.
#pragma once

// Rows 1 and 2 explain the test, then ESC "8" "_" CR and a carriage return: an
// underline where the first column of a line falls, the paper not advanced.
void send_test_line();
// An empty line (CR LF).
void advance_line();
// The printer: a form feed and a carriage return; the screen: empty lines to the
// end of the page. The top-of-page counter is 0 afterwards.
void advance_page();
// ESC "*p+" d "Y" and a carriage return: the LaserJet moves the paper d dots
// (1/300 inch) down.
void laserjet_move(int dots);
// Before an overlay page: the vertical line tab as empty lines, then (on a
// LaserJet) the partial line tab as a move in dots.
void position_vertically(int page);
