// The compute command and its driver: computing the current form or the entire
// return in its fixed order, with the status rows.
#pragma once

#include "shell/effect.h"

// Scope 1 computes the entire return, any other value the current form. The
// worksheet is then repainted in place and the menu closes.
Effect compute_command(int scope);

// The scope of the F9 key: 1 entire return, 0 this form (the F9 setting).
int f9_scope();
// Called by the cell editors after a non-empty entry is stored: runs the compute
// command with the F9 scope when automatic computation is on. Returns the
// command's effect, or no effect when it did not run.
Effect compute_after_entry();

// The form index that marks the entire return while it is computed.
inline constexpr int entire_return_marker = 99;

// Computes the current form (cur_form) by the computation table, with the status row.
void compute_current_form();
// Multiple 1, anchor on the form's first cell, compute when the form has one.
void compute_from_first_copy();
// Sets the current key to (form, 1, 1, 1) and moves the anchor there; 1 when the
// return has a cell of that form.
int position_at_form(int form);
// position_at_form; when it finds the form, sets the Form 1040 changed flag and
// computes it. Returns what position_at_form returned.
int compute_form_at(int form);
// One Form 1040 step of the entire return: parts n..6, then all five parts again.
void compute_1040_step(int n);
// The order of the entire return, repeated while a pass changed a cell that an
// earlier step of it had read, at most max_passes times.
void compute_entire_return();
// One pass of the order.
void compute_entire_return_once();
inline constexpr int max_passes = 5;
// Where the status row shows the pass.
inline constexpr int pass_column = 40;

// The loop over the copies of a form, for computations that run over all their
// copies: for each multiple from the current one up to `limit` that has cells at
// or after `first_line`, shows the multiple on the status row and runs
// `compute_copy` with the key at (form, m, first_line, 1) and the anchor on the
// first such cell.
void compute_each_copy(int limit, void (*compute_copy)(), int first_line = 1);
