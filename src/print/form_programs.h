// The print program of every form page: which lines it prints and how, through
// print_lines, print_heading and send_line.
#pragma once

// A page's program; it runs with the form, multiple and page current, the cell
// and layout cursors at the form's start and the page's margin in force.
using PageProgram = void (*)();

// The program of page 1 or 2 of `form`, null when the page has none (the page
// then shows its prompts and ends with nothing in between).
PageProgram page_program(int form, int page);
