#!/usr/bin/env python3
"""A plain-Python model of the smacMO equations, used only to compare numbers and
speed with the C++ engine (scripts/bench --smac); no test calls it.

    smac_reference.py DECK [repetitions]

Reads the same card deck (engine units, one or two vehicles, no interval changes),
runs the same fixed-step simulation and prints

    TIME <median seconds of the simulation alone>
    R <vehicle> <t> <X> <Y> <psi> <u> <v> <r> <aX> <aY> <delta-V>

one R line per output record and vehicle, in the units of the PVA files. The
arithmetic follows the C++ engine operation by operation so that both give the same
doubles; see docs/smac_engine.md for the equations.
"""
import math
import statistics
import sys
import time

G = 386.4
PI = 3.141592653589793
DEG = 180.0 / PI
RAD = PI / 180.0
FT = 12.0
MPH = 17.6
ROLLING_FLOOR = 1e-6
HALVINGS = 60
MAX_RADIAL_STEPS = 10000


def parse_field(text):
    s = text.strip()
    if not s:
        return 0.0
    i = 0
    sign = 1.0
    if s[0] in "+-":
        sign = -1.0 if s[0] == "-" else 1.0
        i = 1
    j = i
    while j < len(s) and (s[j].isdigit() or s[j] == "."):
        j += 1
    mantissa = s[i:j]
    rest = s[j:]
    exponent = 0
    if rest:
        if rest[0] in "EeDd":
            rest = rest[1:]
        exponent = int(rest)
    return sign * float(mantissa + "e" + str(exponent))


def read_deck(path):
    with open(path, encoding="latin-1") as f:
        lines = [l.rstrip("\r\n") for l in f]
    cards = []
    for line in lines:
        if not line.strip() or line.startswith("*"):
            continue
        line = line.ljust(80)
        number = int(parse_field(line[76:80]))
        second = int(parse_field(line[72:76]))
        if number in (80, 85):
            fields = [0.0] + [parse_field(line[8 * k:8 * k + 8]) for k in range(1, 9)]
        else:
            fields = [parse_field(line[8 * k:8 * k + 8]) for k in range(9)]
        cards.append((number, second, fields))
    by = {}
    tables = {}
    for number, second, fields in cards:
        if 8 <= number <= 11:
            if second == 0:
                tables[number] = {"header": fields, "rows": []}
            else:
                tables[number]["rows"].append(fields[:5])
        elif second == 0:
            by[number] = fields
    c1 = by[1]
    deck = {
        "t0": c1[0], "tf": c1[1], "dt_traj": c1[2], "dt_coll": c1[3], "dt_colt": c1[4],
        "dt_print": c1[5], "uv_min": c1[6], "psid_min": c1[7], "vehicles": int(c1[8]),
    }
    deck["veh"] = []
    for v in range(deck["vehicles"]):
        init, dim, cs = by[2 + v], by[4 + v], by[6 + v]
        deck["veh"].append({
            "x": init[0], "y": init[1], "psi": init[2], "psidot": init[3], "u": init[4], "v": init[5],
            "a": dim[0], "b": dim[1], "track": dim[2], "inertia": dim[3], "mass": dim[4],
            "rear_steer": dim[5], "xf": dim[6], "xr": dim[7], "ys": dim[8],
            "cornering": cs[:4], "forces": tables[8 + v], "steer": tables[10 + v],
        })
    c12 = by[12]
    deck.update(xbp1=c12[0], ybp1=c12[1], xbp2=c12[2], ybp2=c12[3], mu1=c12[4], mu2=c12[5], cmu=c12[6])
    if deck["vehicles"] == 2:
        c13, c14 = by[13], by[14]
        deck.update(delpso=c13[0], delrho=c13[1], lam=c13[2], zetav=c13[3], akv=[c13[4], c13[5]], amu=c13[6])
        for v in deck["veh"]:
            v["restitution"] = c14[:3]
    else:
        deck["akv"] = [0.0, 0.0]
    return deck


def table_off(table):
    return table["header"][3] == -1.0


def table_value(table, t, wheel):
    rows = table["rows"]
    if not rows or t < rows[0][0]:
        return 0.0
    col = wheel + 1
    for i in range(1, len(rows)):
        if t < rows[i][0]:
            a, b = rows[i - 1], rows[i]
            span = b[0] - a[0]
            if span <= 0:
                return b[col]
            return a[col] + (b[col] - a[col]) * ((t - a[0]) / span)
    return rows[-1][col]


def outline_radius(xf, xr, ys, angle):
    return outline_radius_along(xf, xr, ys, math.cos(angle), math.sin(angle))


def outline_radius_along(xf, xr, ys, c, s):
    r = math.inf
    if c > 0:
        r = xf / c
    if c < 0:
        r = xr / c
    if s != 0:
        r = min(r, ys / math.fabs(s))
    return r


def permanent_crush(dmax, c):
    eps = c[0] + c[1] * dmax + c[2] * dmax * dmax
    if eps < 0:
        eps = 0.0
    if eps > 1:
        eps = 1.0
    return dmax * (1 - eps)


def pressure(d, dmax, akv, c):
    if d <= 0:
        return 0.0
    if d >= dmax:
        return akv * d
    dp = permanent_crush(dmax, c)
    if d <= dp:
        return 0.0
    return akv * dmax * (d - dp) / (dmax - dp)


class Body:
    pass


class Simulation:
    def __init__(self, deck):
        self.d = deck
        self.n = deck["vehicles"]
        self.rays_n = 0
        self.b = [self.setup(i) for i in range(self.n)]

    def setup(self, i):
        d = self.d
        vin = d["veh"][i]
        b = Body()
        b.m = vin["mass"]
        b.inertia = vin["inertia"]
        half = vin["track"] / 2
        b.wx = [vin["a"], vin["a"], -vin["b"], -vin["b"]]
        b.wy = [half, -half, half, -half]
        weight = vin["mass"] * G
        wheelbase = vin["a"] + vin["b"]
        front = weight * vin["b"] / wheelbase / 2
        rear = weight * vin["a"] / wheelbase / 2
        b.load = [front, front, rear, rear]
        b.cstf = [math.fabs(x) for x in vin["cornering"]]
        b.rear_steer = vin["rear_steer"]
        b.forces = vin["forces"]
        b.steer = vin["steer"]
        b.xf, b.xr, b.ys = vin["xf"], vin["xr"], vin["ys"]
        far = max(vin["xf"], -vin["xr"])
        b.bound = math.sqrt(far * far + vin["ys"] * vin["ys"])
        b.akv = d["akv"][i]
        b.c = vin.get("restitution", [0.0, 0.0, 0.0])
        b.x, b.y = vin["x"], vin["y"]
        b.psi = vin["psi"] * RAD
        c, s = math.cos(b.psi), math.sin(b.psi)
        b.vx = vin["u"] * c - vin["v"] * s
        b.vy = vin["u"] * s + vin["v"] * c
        b.r = vin["psidot"] * RAD
        b.rest = False
        if self.n == 2:
            self.setup_rays(b)
        return b

    def setup_rays(self, b):
        d = self.d
        n = int(360.0 / d["delpso"] + 0.5)
        self.rays_n = n
        half = d["delpso"] / 2 * RAD
        corners = [math.atan2(b.ys, b.xf), math.atan2(-b.ys, b.xf), math.atan2(b.ys, b.xr), math.atan2(-b.ys, b.xr)]
        b.angle, b.r0, b.length, b.dmax, b.perm, b.rc, b.rs = [], [], [], [], [], [], []
        for k in range(n):
            deg = k * d["delpso"]
            if deg > 180:
                deg = (k - n) * d["delpso"]
            a = deg * RAD
            b.angle.append(deg)
            b.rc.append(math.cos(a))
            b.rs.append(math.sin(a))
            b.r0.append(outline_radius(b.xf, b.xr, b.ys, a))
            angles = [a - half]
            for corner in corners:
                for shift in (-2 * PI, 0.0, 2 * PI):
                    cc = corner + shift
                    if a - half < cc < a + half:
                        angles.append(cc)
            angles.append(a + half)
            angles.sort()
            length = 0.0
            for j in range(1, len(angles)):
                r1 = outline_radius(b.xf, b.xr, b.ys, angles[j - 1])
                r2 = outline_radius(b.xf, b.xr, b.ys, angles[j])
                dx = r2 * math.cos(angles[j]) - r1 * math.cos(angles[j - 1])
                dy = r2 * math.sin(angles[j]) - r1 * math.sin(angles[j - 1])
                length += math.sqrt(dx * dx + dy * dy)
            b.length.append(length)
            b.dmax.append(0.0)
            b.perm.append(0.0)

    def friction(self, px, py):
        d = self.d
        if d["mu2"] == 0:
            return d["mu1"]
        side = (d["xbp2"] - d["xbp1"]) * (py - d["ybp1"]) - (d["ybp2"] - d["ybp1"]) * (px - d["xbp1"])
        return d["mu1"] if side >= 0 else d["mu2"]

    def tyres(self, t, b, e, i):
        c, s = math.cos(b.psi), math.sin(b.psi)
        u = b.vx * c + b.vy * s
        v = -b.vx * s + b.vy * c
        fbx_sum = fby_sum = m = 0.0
        drives = False
        steer_on = not table_off(b.steer)
        force_on = not table_off(b.forces)
        for k in range(4):
            x, y = b.wx[k], b.wy[k]
            ub = u - b.r * y
            vb = v + b.r * x
            steer = table_value(b.steer, t, k) if steer_on else 0.0
            if k >= 2:
                steer = steer + b.rear_steer
            delta = steer * RAD
            cd, sd = math.cos(delta), math.sin(delta)
            ut = ub * cd + vb * sd
            vt = -ub * sd + vb * cd
            px = b.x + x * c - y * s
            py = b.y + x * s + y * c
            speed = math.sqrt(ut * ut + vt * vt)
            mu = self.friction(px, py) * (1 - self.d["cmu"] * speed)
            if mu < 0:
                mu = 0.0
            limit = mu * b.load[k]
            fy = -b.cstf[k] * math.atan2(vt, math.fabs(ut))
            q = table_value(b.forces, t, k) if force_on else 0.0
            magnitude = math.fabs(q) * limit if math.fabs(q) <= 1 else math.fabs(q)
            fx = 0.0
            if q > 0:
                fx = magnitude
                drives = True
            elif q < 0 and math.fabs(ut) >= ROLLING_FLOOR:
                fx = -magnitude if ut > 0 else magnitude
            square = fx * fx + fy * fy
            sliding = square > 0 and square >= limit * limit
            locked = q < 0 and magnitude >= limit
            if sliding:
                total = math.sqrt(square)
                if locked and speed > 0:
                    fx = -limit * ut / speed
                    fy = -limit * vt / speed
                else:
                    fx = fx * (limit / total)
                    fy = fy * (limit / total)
            fbx = fx * cd - fy * sd
            fby = fx * sd + fy * cd
            fbx_sum += fbx
            fby_sum += fby
            m += x * fby - y * fbx
        e["fx"][i] += fbx_sum * c - fby_sum * s
        e["fy"][i] += fbx_sum * s + fby_sum * c
        e["m"][i] += m
        return drives

    def to_body(self, b, x, y):
        rx, ry = x - b.x, y - b.y
        c, s = math.cos(b.psi), math.sin(b.psi)
        return rx * c + ry * s, -rx * s + ry * c

    def polar(self, bx, by):
        rho = math.sqrt(bx * bx + by * by)
        if rho > 0:
            return rho, math.atan2(by, bx), bx / rho, by / rho
        return rho, math.atan2(by, bx), 1.0, 0.0

    def nearest(self, phi):
        return int(math.floor(phi * DEG / self.d["delpso"] + 0.5)) % self.rays_n

    def deformed_radius(self, b, phi, dc, ds):
        f = phi * DEG / self.d["delpso"]
        j0 = math.floor(f)
        frac = f - j0
        k0 = int(j0) % self.rays_n
        k1 = (k0 + 1) % self.rays_n
        p0, p1 = b.perm[k0], b.perm[k1]
        return outline_radius_along(b.xf, b.xr, b.ys, dc, ds) - (p0 + (p1 - p0) * frac)

    def contact(self, e):
        d = self.d
        b1, b2 = self.b
        c1, s1 = math.cos(b1.psi), math.sin(b1.psi)
        lam = d["lam"]
        for k in range(self.rays_n):
            r0 = b1.r0[k]
            dx = c1 * b1.rc[k] - s1 * b1.rs[k]
            dy = s1 * b1.rc[k] + c1 * b1.rs[k]
            surface = r0 - b1.perm[k]
            bx, by = self.to_body(b2, b1.x + surface * dx, b1.y + surface * dy)
            if bx > b2.xf or bx < b2.xr or math.fabs(by) > b2.ys:
                continue
            rho, phi, dc, ds = self.polar(bx, by)
            if rho >= self.deformed_radius(b2, phi, dc, ds):
                continue
            st = {}

            def balance(s):
                d1 = r0 - s
                p1 = pressure(d1, b1.dmax[k], b1.akv, b1.c)
                rr, pp, pc, ps = self.polar(*self.to_body(b2, b1.x + s * dx, b1.y + s * dy))
                d2 = outline_radius_along(b2.xf, b2.xr, b2.ys, pc, ps) - rr
                j = self.nearest(pp)
                p2 = pressure(d2, b2.dmax[j], b2.akv, b2.c)
                st.update(d1=d1, d2=d2, p1=p1, p2=p2, j=j)
                return p1 - p2

            s = surface
            g = balance(s)
            if math.fabs(g) > lam and g < 0:
                outer = s
                step = 0
                while True:
                    inner = outer - d["delrho"] if step < MAX_RADIAL_STEPS else 0.0
                    step += 1
                    if inner < 0:
                        inner = 0.0
                    s = inner
                    g = balance(s)
                    if math.fabs(g) <= lam:
                        break
                    if g > 0:
                        a, bb = inner, outer
                        for _ in range(HALVINGS):
                            s = 0.5 * (a + bb)
                            g = balance(s)
                            if math.fabs(g) <= lam:
                                break
                            if g > 0:
                                a = s
                            else:
                                bb = s
                        break
                    if inner == 0:
                        break
                    outer = inner
            normal = 0.5 * (st["p1"] + st["p2"]) * b1.length[k]
            px = b1.x + s * dx
            py = b1.y + s * dy
            v1x = b1.vx - b1.r * (py - b1.y)
            v1y = b1.vy + b1.r * (px - b1.x)
            v2x = b2.vx - b2.r * (py - b2.y)
            v2y = b2.vy + b2.r * (px - b2.x)
            rx, ry = v1x - v2x, v1y - v2y
            rn = rx * dx + ry * dy
            tx, ty = rx - rn * dx, ry - rn * dy
            vt = math.sqrt(tx * tx + ty * ty)
            fx = -normal * dx
            fy = -normal * dy
            if vt > 0 and d["amu"] > 0:
                ff = d["amu"] * normal
                if vt < d["zetav"]:
                    ff = ff * (vt / d["zetav"])
                fx = fx - ff * tx / vt
                fy = fy - ff * ty / vt
            e["cfx"][0] += fx
            e["cfy"][0] += fy
            e["m"][0] += (px - b1.x) * fy - (py - b1.y) * fx
            e["cfx"][1] -= fx
            e["cfy"][1] -= fy
            e["m"][1] += (px - b2.x) * (-fy) - (py - b2.y) * (-fx)
            e["contact"] = True
            e["touches"].append((k, st["d1"], st["j"], st["d2"]))

    def gap(self):
        b1, b2 = self.b
        dx, dy = b2.x - b1.x, b2.y - b1.y
        dist = math.sqrt(dx * dx + dy * dy)
        closing = -((b2.vx - b1.vx) * dx + (b2.vy - b1.vy) * dy) / dist if dist > 0 else math.inf
        return dist - (b1.bound + b2.bound), closing

    def evaluate(self, t):
        e = {"fx": [0.0, 0.0], "fy": [0.0, 0.0], "m": [0.0, 0.0], "cfx": [0.0, 0.0], "cfy": [0.0, 0.0],
             "contact": False, "touches": [], "pushed": [False, False]}
        drives = [False, False]
        for i in range(self.n):
            drives[i] = self.tyres(t, self.b[i], e, i)
        if self.n == 2 and self.gap()[0] <= 0:
            self.contact(e)
        for i in range(self.n):
            e["pushed"][i] = drives[i] or e["contact"]
            if self.b[i].rest and not e["pushed"][i]:
                e["fx"][i] = e["fy"][i] = e["m"][i] = 0.0
            else:
                e["fx"][i] += e["cfx"][i]
                e["fy"][i] += e["cfy"][i]
        return e

    def record(self, t, e, delta_v):
        rows = []
        for i in range(self.n):
            b = self.b[i]
            c, s = math.cos(b.psi), math.sin(b.psi)
            gax = e["fx"][i] / b.m / FT
            gay = e["fy"][i] / b.m / FT
            rows.append((i + 1, t, b.x / FT, b.y / FT, b.psi * DEG, (b.vx * c + b.vy * s) / FT,
                         (-b.vx * s + b.vy * c) / FT, b.r * DEG, gax * c + gay * s, -gax * s + gay * c, delta_v[i]))
        return rows

    def run(self):
        d = self.d
        n = self.n
        t = d["t0"]
        phase = 0
        contacted = contact_in_phase = False
        v0 = [0.0] * 4
        delta_v = [0.0, 0.0]
        out_k = 1
        records = []
        need_record = True
        ended = False
        while True:
            e = self.evaluate(t)
            if need_record:
                records.extend(self.record(t, e, delta_v))
                need_record = False
            if ended or t >= d["tf"]:
                break
            dt = d["dt_traj"]
            if n == 2:
                g, closing = self.gap()
                approach = g <= 0 or (closing > 0 and g <= 2 * d["dt_traj"] * closing)
                if phase == 0 and approach:
                    phase = 1
                    contact_in_phase = False
                elif phase == 1 and not contact_in_phase and not approach:
                    phase = 0
                dt = d["dt_traj"] if phase == 0 else d["dt_coll"] if phase == 1 else d["dt_colt"]
            out_time = d["t0"] + float(out_k) * d["dt_print"]
            target = min(out_time, d["tf"])
            land = False
            if t + dt >= target - 1e-9 * dt:
                dt = target - t
                land = True
            if e["contact"] and not contacted:
                contacted = True
                for i in range(n):
                    v0[2 * i] = self.b[i].vx
                    v0[2 * i + 1] = self.b[i].vy
            for i in range(n):
                b = self.b[i]
                if b.rest and not e["pushed"][i]:
                    continue
                b.rest = False
                b.vx = b.vx + e["fx"][i] / b.m * dt
                b.vy = b.vy + e["fy"][i] / b.m * dt
                b.r = b.r + e["m"][i] / b.inertia * dt
                b.x = b.x + b.vx * dt
                b.y = b.y + b.vy * dt
                b.psi = b.psi + b.r * dt
            if n == 2:
                b1, b2 = self.b
                for k, d1, j, d2 in e["touches"]:
                    b1.dmax[k] = max(b1.dmax[k], d1)
                    b2.dmax[j] = max(b2.dmax[j], d2)
                for k, d1, j, d2 in e["touches"]:
                    b1.perm[k] = permanent_crush(b1.dmax[k], b1.c)
                    b2.perm[j] = permanent_crush(b2.dmax[j], b2.c)
            if e["contact"]:
                for i in range(n):
                    b = self.b[i]
                    dvx = b.vx - v0[2 * i]
                    dvy = b.vy - v0[2 * i + 1]
                    delta_v[i] = math.sqrt(dvx * dvx + dvy * dvy) / MPH
                contact_in_phase = True
                phase = 1
            elif phase == 1 and contact_in_phase:
                phase = 2
            if land:
                t = target
                if target == out_time:
                    out_k += 1
                need_record = True
            else:
                t = t + dt
            all_rest = True
            for b in self.b:
                speed = math.sqrt(b.vx * b.vx + b.vy * b.vy)
                if not e["contact"] and speed < d["uv_min"] and math.fabs(b.r * DEG) < d["psid_min"]:
                    b.rest = True
                    b.vx = b.vy = b.r = 0.0
                all_rest = all_rest and b.rest
            if all_rest and not e["contact"]:
                ended = True
                need_record = True
        return records


def main():
    deck_path = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    deck = read_deck(deck_path)
    times = []
    records = None
    for _ in range(repetitions):
        start = time.perf_counter()
        records = Simulation(deck).run()
        times.append(time.perf_counter() - start)
    print(f"TIME {statistics.median(times):.6f}")
    for r in records:
        print("R " + " ".join([str(r[0])] + [repr(x) for x in r[1:]]))


if __name__ == "__main__":
    main()
