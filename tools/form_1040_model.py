#!/usr/bin/env python3
"""An independent model of the 1987 Form 1040 computation, written from the rules
of the form (not from the program's code), for working out the expected files of
tests/compute/returns by a second route.

    tools/form_1040_model.py NAME.in          prints the computed return
    tools/form_1040_model.py --trace NAME.in  prints where each computed line
                                              comes from, in the program's words

Only Form 1040 is modelled: a return whose other forms need computing is out of
its reach. Every Form 1040 part is run twice over, as the entire return leaves
it, and the trace is the last run of each line.
"""
import math
import re
import sys

FORM = 1

# Paper labels of the layout lines (Form 1040, 1987).
LABEL = {
    29: "6a-6b boxes", 31: "6a", 32: "6b", 34: "6c lived with you", 48: "6c not with you",
    61: "6c parents", 74: "6c other dependents", 84: "6e", 86: "7", 87: "8", 88: "9", 89: "10",
    90: "11", 91: "12", 92: "13", 93: "14", 94: "15", 95: "16a", 96: "16b", 97: "17", 98: "18",
    99: "19", 100: "20a", 101: "20b", 103: "21", 104: "22", 105: "23", 106: "24a", 107: "24b",
    108: "25", 109: "26", 110: "27", 113: "28", 114: "29", 115: "30", 116: "31",
    117: "32a you 65 or older", 118: "32a you blind", 119: "32a spouse 65 or older",
    120: "32a spouse blind", 122: "32a", 123: "32b", 126: "32c", 129: "33a", 131: "33b",
    133: "34", 134: "35", 135: "36", 139: "37 Tax Table box", 140: "37 Tax Rate Schedules box",
    141: "37 Schedule D", 142: "37 Form 8615", 143: "37", 144: "38 Form 4970", 145: "38 Form 4972",
    146: "38", 147: "39", 148: "40", 150: "41", 151: "42", 152: "43", 153: "44",
    154: "45 Form 3800", 155: "45 Form 3468", 157: "45 other", 158: "45 Form 5884",
    159: "45 Form 6478", 160: "45 Form 6765", 161: "45", 162: "46", 163: "47", 164: "48",
    165: "49", 166: "50", 167: "51", 168: "52", 169: "53", 170: "54", 171: "55", 172: "56",
    173: "57", 174: "58", 175: "59", 176: "60", 177: "61", 178: "62", 179: "63", 180: "64",
    182: "65", 303: "7 wages", 304: "7 withheld", 305: "7 FICA", 307: "21 amount",
}
# Lines another form's computation writes: their operands name that form.
FROM = {87: "Schedule B", 89: "Schedule B", 92: "Schedule C", 93: "Schedule D", 94: "Form 4797",
        97: "Schedule E", 98: "Schedule F", 105: "Form 2106", 129: "Schedule A",
        141: "Schedule D", 142: "Form 8615", 148: "Form 2441", 154: "Form 3800",
        164: "Schedule SE", 165: "Form 6251", 166: "Form 4255"}

STATUS = ["single", "married filing jointly", "married filing separately", "head of household"]
STANDARD = [[2540, 3750, 4500, 0, 0], [3760, 5600, 6200, 6800, 7400],
            [1880, 3100, 3700, 4300, 4900], [2540, 5150, 5900, 0, 0]]
RATES = [  # threshold, base, rate in percent
    [(0, 0, 11), (1800, 198, 15), (16800, 2448, 28), (27000, 5304, 35), (54000, 14754, 38.5)],
    [(0, 0, 11), (3000, 330, 15), (28000, 4080, 28), (45000, 8840, 35), (90000, 24590, 38.5)],
    [(0, 0, 11), (1500, 165, 15), (14000, 2040, 28), (22500, 4420, 35), (45000, 12295, 38.5)],
    [(0, 0, 11), (2500, 275, 15), (23000, 3350, 28), (38000, 7550, 35), (80000, 22250, 38.5)],
]


def number(text):
    """The leading number of a text; 0 when it does not start with one."""
    m = re.match(r"[ \t]*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)", text)
    return float(m.group(1)) if m else 0.0


def written(v):
    """The text a cell gets for an amount: no fraction, never -0; 16 digits or more exactly."""
    if abs(v) >= 1e15:
        return "%.0f" % math.trunc(v)
    t = "%.15g" % v
    if "e" in t:
        x = float(t)
        e = 0 if x == 0 else math.floor(math.log10(abs(x)))
        t = "%.*f" % (0 if e >= 14 else min(14 - e, 40), x)
        if "." in t:
            t = t.rstrip("0").rstrip(".")
    t = t.split(".")[0]
    if t in ("-0", "-"):
        t = "0"
    return t


def shown(v):
    """An amount as the explanation shows it: digits grouped by threes."""
    t = "%.0f" % v if abs(v) >= 1e15 else "%.15g" % v
    if "e" in t:
        return t
    if t == "-0":
        t = "0"
    sign = "-" if t.startswith("-") else ""
    t = t.lstrip("-")
    whole, _, frac = t.partition(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return sign + ",".join(groups) + ("." + frac if frac else "")


def round_whole(v):
    return math.trunc(v + 0.5) if v > 0 else math.trunc(v - 0.5) if v < 0 else 0.0


def tax_on(amount, status):
    if amount < 50000:
        for below, mid in ((5, 2.5), (15, 10), (25, 20)):
            if amount < below:
                amount = mid
                break
        else:
            step = 25 if amount < 3000 else 50
            amount = math.trunc(amount / step) * step + step / 2
    bracket = RATES[status][0]
    for b in reversed(RATES[status]):
        if b[0] < amount:
            bracket = b
            break
    return float(round_whole((amount - bracket[0]) * bracket[2] / 100 + bracket[1]))


class Model:
    def __init__(self, cells):
        self.cells = dict(cells)  # (form, multiple, line, subline) -> text
        self.w = {}               # working values
        self.trace = {}           # line -> explanation
        self.status = 1
        for code, line in enumerate((18, 20, 22, 24)):
            if (1, 1, line, 1) in self.cells:
                self.status = code
                break

    # -- the return -------------------------------------------------------------
    def has(self, line):
        return (1, 1, line, 1) in self.cells

    def cell(self, line):
        return number(self.cells.get((1, 1, line, 1), ""))

    def store(self, line, v, sub=1):
        if v == 0:
            self.cells.pop((1, 1, line, sub), None)
        else:
            self.cells[(1, 1, line, sub)] = written(v)

    def load(self, first, last):
        for n in range(first, last + 1):
            self.w[n] = 0.0
        for (f, m, n, s), text in sorted(self.cells.items()):
            if f == 1 and m == 1 and first <= n <= last:
                self.w[n] = number(text)

    # -- explanations -------------------------------------------------------------
    def op(self, line):
        v = self.w.get(line, 0.0)
        src = " from " + FROM[line] if line in FROM else ""
        return "line %s (%s%s)" % (LABEL[line], shown(v), src)

    def sum_of(self, lines):
        return sum_in_order([self.w.get(n, 0.0) for n in lines]), " + ".join(self.op(n) for n in lines)

    def put(self, line, v, how):
        self.w[line] = v
        self.store(line, v)
        text = "Form 1040 line %s = %s" % (LABEL[line], shown(number(written(v))) if v != 0 else "0")
        self.trace[line] = text + (" = " + how if how else "")

    def remove(self, line):
        self.put(line, 0.0, None)
        self.trace[line] = "Form 1040 line %s is blank: removed by the computation" % LABEL[line]

    def mark(self, line, on):
        if on:
            self.cells[(1, 1, line, 1)] = "X"
        else:
            self.cells.pop((1, 1, line, 1), None)
        self.trace[line] = "Form 1040 line %s = %s" % (LABEL[line], "X" if on else "blank")

    def total(self, column):
        rows = [(s, t) for (f, m, n, s), t in sorted(self.cells.items())
                if f == 1 and m == 1 and n == column and 1 <= s < 100]
        v = sum_in_order([number(t) for _, t in rows])
        self.store(column, v, 100)
        count = len(rows)
        return v, "total of %d row%s of line %s" % (count, "" if count == 1 else "s", LABEL[column])

    def boxes(self, lines):
        marks = [self.has(n) for n in lines]
        text = "boxes marked of " + ", ".join(
            "%s (%s)" % (LABEL[n], "X" if on else " ") for n, on in zip(lines, marks))
        return float(sum(marks)), text

    # -- the five parts -----------------------------------------------------------
    def page_1(self):
        self.load(34, 113)
        n, how = self.boxes([31, 32])
        self.put(29, n, how)
        v, how = self.sum_of([29, 34, 48, 61, 74])
        self.put(84, v, how)
        self.put(134, self.w[84] * 1900, "%s x exemption amount (1,900)" % self.op(84))
        for line, column in ((86, 303), (170, 304)):
            v, how = self.total(column)
            self.put(line, v, how)
        self.total(305)
        v, how = self.total(307)
        self.put(103, v, how)
        v, how = self.sum_of([86, 87, 89, 90, 91, 92, 93, 94, 96, 97, 98, 99, 101, 103])
        self.put(104, v, how)
        v, how = self.sum_of([105, 106, 107, 108, 109, 110, 113])
        self.put(114, v, how)
        self.put(115, self.w[104] - self.w[114], "%s - %s" % (self.op(104), self.op(114)))
        self.put(116, self.w[115], self.op(115))  # "Amount from line 30"

    def taxable_income(self):
        self.load(116, 135)
        n, how = self.boxes([117, 118, 119, 120])
        self.put(122, n, how)
        boxes = int(n)
        sd, sd_how = 0.0, None
        if not self.has(126):
            table = STANDARD[self.status][boxes] if 0 <= boxes <= 4 else 0
            sd = float(table or STANDARD[self.status][0])
            sd_how = "standard deduction (%s)" % shown(sd)
            if self.has(123):
                earned = 0.0 + self.cell(86) + self.cell(92) + self.cell(98)
                x = min(max(earned, 500.0), sd)
                x = math.trunc(x + boxes * (750 if self.status in (0, 3) else 600))
                sd = float(min(sd, x))
                sd_how = "dependant's standard deduction (%s)" % shown(sd)
        if sd <= self.w[129]:
            self.remove(131)
        else:
            self.remove(129)
            self.put(131, float(math.trunc(sd)), "whole dollars of (%s)" % sd_how)
        self.put(133, self.w[116] - self.w[129] - self.w[131],
                 "%s - %s - %s" % (self.op(116), self.op(129), self.op(131)))
        self.put(135, max(self.w[133] - self.w[134], 0.0), "not below 0 (%s - %s)" % (self.op(133), self.op(134)))

    def tax(self):
        self.load(135, 145)
        regular = tax_on(self.w[135], self.status)
        tax, how = regular, "tax on %s for %s" % (self.op(135), STATUS[self.status])
        used = True
        if self.w[141] > 0:
            if self.w[141] < regular:
                used = False
            tax = self.w[141] if self.w[141] <= regular else regular
            how = "the smaller of (%s; %s)" % (self.op(141), how)
        if self.w[142] > 0:
            if self.w[142] > tax:
                used = False
            tax = self.w[142] if self.w[142] >= tax else tax
            how = "the larger of (%s; %s)" % (self.op(142), how)
        table = self.w[135] < 50000
        self.mark(139, used and table)
        self.mark(140, used and not table)
        self.put(143, tax, how)
        v, how = self.sum_of([144, 145])
        self.put(146, v, how)
        v, how = self.sum_of([143, 146])
        self.put(147, v, how)

    def credits(self):
        self.load(148, 160)  # line 147 keeps the value the tax part computed
        v, how = self.sum_of([148, 150])
        self.put(151, v, how)
        self.put(152, max(self.w[147] - self.w[151], 0.0), "not below 0 (%s - %s)" % (self.op(147), self.op(151)))
        v, how = self.sum_of([154, 155, 157, 158, 159, 160])
        self.put(161, v, how)
        v, how = self.sum_of([161, 153])
        self.put(162, v, how)
        self.put(163, max(self.w[152] - self.w[162], 0.0), "not below 0 (%s - %s)" % (self.op(152), self.op(162)))

    def other_taxes(self):
        self.load(163, 180)
        v, how = self.sum_of([163, 164, 165, 166, 167, 168])
        self.put(169, v, how)
        v, how = self.sum_of([170, 171, 172, 173, 174, 175, 176])
        self.put(177, v, how)
        balance = self.w[169] - self.w[177]
        if balance > 0:
            self.remove(178)
            self.remove(179)
            self.put(182, balance, "%s - %s" % (self.op(169), self.op(177)))
        elif balance < 0:
            self.put(178, self.w[177] - self.w[169], "%s - %s" % (self.op(177), self.op(169)))
            v = self.w[178] - self.w[180]
            self.put(179, v if v > 0 else 0.0, "not below 0 (%s - %s)" % (self.op(178), self.op(180)))
            self.remove(182)
        else:
            self.remove(178)
            self.remove(179)
            self.cells[(1, 1, 182, 1)] = "None"
            self.trace[182] = "Form 1040 line 65 = None"

    def compute(self):
        for _ in range(2):
            self.page_1()
            self.taxable_income()
            self.tax()
            self.credits()
            self.other_taxes()


def sum_in_order(values):
    total = 0.0
    for v in values:
        total += v
    return total


def read_return(path):
    cells = {}
    for raw in open(path, "rb").read().decode("latin-1").split("\n"):
        line = raw.rstrip("\r")
        if len(line) < 10:
            continue
        key = (int(line[0:2]), int(line[2:4]), int(line[4:7]), int(line[7:10]))
        cells[key] = line[10:]
    return cells


def main():
    args = sys.argv[1:]
    trace = args and args[0] == "--trace"
    if trace:
        args = args[1:]
    model = Model(read_return(args[0]))
    model.compute()
    if trace:
        for line in sorted(model.trace):
            sys.stdout.write(model.trace[line] + "\n")
    else:
        for key in sorted(model.cells):
            sys.stdout.write("%2d%2d%3d%3d%s\r\n" % (key + (model.cells[key],)))


if __name__ == "__main__":
    main()
