// The computations of the schedules of Form 1040: one function per schedule, each
// in its own source file. Schedule D has two halves that the entire return runs
// at different points; its form computation runs both.
#pragma once

void compute_schedule_a();
void compute_schedule_b();
void compute_schedule_c();
void schedule_d_first_half();
void schedule_d_second_half();
void compute_schedule_d();
void compute_schedule_e();
void compute_schedule_f();
void compute_schedule_se();
