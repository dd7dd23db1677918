#!/usr/bin/env python3
"""A plain-Python model of the smacMO engine, used only to compare numbers and speed
with the C++ engine (scripts/bench --smac); no test calls it.

    smac_reference.py DECK [repetitions]

Reads the same card deck (engine units, one or two vehicles, no interval changes),
runs the same fixed-step simulation and prints

    TIME <median processor seconds of reading the deck's text and simulating>
    R <vehicle> <t> <X> <Y> <psi> <u> <v> <r> <aX> <aY> <delta-V>

one R line per output record and vehicle, in the units of the PVA files. It does
what src/smacmo/engine.cpp does, operation for operation and in the same order, so
that both give the same doubles: the same skipped searches (bounding circles,
separating axis, ray ends outside the other outline), the same step rule, the same
contact law, the same cached sines and cosines and the same records with their
checks, the same slip angles left out (rolling straight, a wheel that a locked
brake skids, whose side force goes unused, or a wheel without a longitudinal force
whose side slip surely reaches its limit, by the same squared sine test, which then
carries the limit across), the same quotient taken as the angle below a tangent of
2^-27, the same slip angles kept from the step before (the same patch velocity and
limit; the same for the records' velocity angle), each point of the outline's
cosine and sine taken once while the rays are set up, and the same heading kept where a step does not move it. The engine takes its slip angles in a pass of their own, before the
sliding wheels' divisions and roots; that changes the order in which the processor
meets the work, not an operation or its operands, so the model keeps one loop.
docs/smac_engine.md states the equations.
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
CONTACT_GAP = 0.05  # s

MPH = 17.6
ROLLING_FLOOR = 1e-6
HALVINGS = 60
MAX_RADIAL_STEPS = 10000
SIDE_NORMAL = ((1.0, 0.0), (-1.0, 0.0), (0.0, 1.0), (0.0, -1.0))
MARGIN = 1e-3
SATURATION_MARGIN = 1.0 + 2.0 ** -40
TINY_TANGENT = 2.0 ** -27
INF = math.inf

sqrt = math.sqrt
fabs = math.fabs
atan2 = math.atan2
cos = math.cos
sin = math.sin
isfinite = math.isfinite
copysign = math.copysign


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


def read_deck(text):
    lines = text.replace("\r\n", "\n").split("\n")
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
    seconds = {}
    tables = {}
    for number, second, fields in cards:
        if 8 <= number <= 11:
            if second == 0:
                tables[number] = {"header": fields, "rows": []}
            else:
                tables[number]["rows"].append(fields[:5])
        elif second == 0:
            by[number] = fields
        else:
            seconds[number] = fields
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
        deck["veh"][0]["restitution"] = c14[:3]
        deck["veh"][1]["restitution"] = seconds[14][:3] if 14 in seconds else c14[:3]
    else:
        deck["akv"] = [0.0, 0.0]
    return deck


def table_off(table):
    return table["header"][3] == -1.0


def table_values(table, t):
    rows = table["rows"]
    if not rows or t < rows[0][0]:
        return [0.0, 0.0, 0.0, 0.0]
    for i in range(1, len(rows)):
        if t < rows[i][0]:
            a, b = rows[i - 1], rows[i]
            span = b[0] - a[0]
            return [b[w + 1] if span <= 0 else a[w + 1] + (b[w + 1] - a[w + 1]) * ((t - a[0]) / span)
                    for w in range(4)]
    return list(rows[-1][1:5])


def outline_radius(xf, xr, ys, angle):
    return outline_radius_along(xf, xr, ys, cos(angle), sin(angle))


def outline_radius_along(xf, xr, ys, c, s):
    r = INF
    if c > 0:
        r = xf / c
    if c < 0:
        r = xr / c
    if s != 0:
        r = min(r, ys / fabs(s))
    return r


def saturated_across(ut, vt, limit, cstf):
    side = cstf * vt
    demand = side * side
    reach = limit * limit * (ut * ut + vt * vt) * SATURATION_MARGIN
    return demand >= 2.0 ** -900 and demand <= 2.0 ** 900 and demand >= reach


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


class Ray:
    __slots__ = ("angle", "r0", "length", "dmax", "permanent", "other_dmax", "side")

    def __init__(self):
        self.dmax = 0.0
        self.permanent = 0.0
        self.other_dmax = 0.0
        self.side = -1


class Body:
    def turn(self):
        self.cpsi = cos(self.psi)
        self.spsi = sin(self.psi)


class Eval:
    def __init__(self):
        for name in ("fx", "fy", "m", "tfx", "tfy", "tm", "cfx", "cfy"):
            setattr(self, name, [0.0, 0.0])
        self.pushed = [False, False]
        self.reset()
        self.gap = 0.0
        self.closing = 0.0
        self.wheel = [[None] * 4, [None] * 4]

    def reset(self):
        for name in ("nfx", "nfy", "nm", "ffx", "ffy", "fm"):
            setattr(self, name, [0.0, 0.0])
        self.contact = False
        self.touches = []


class NonFinite(Exception):
    pass


def add(fx, fy, m, xi, yi, x, y, px, py, ax, ay):
    """A force on vehicle xi at (px, py), and its opposite on vehicle yi."""
    fx[xi] += ax
    fy[xi] += ay
    m[xi] += (px - x.x) * ay - (py - x.y) * ax
    fx[yi] -= ax
    fy[yi] -= ay
    m[yi] += (px - y.x) * (-ay) - (py - y.y) * (-ax)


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
        b.cstf = [fabs(x) for x in vin["cornering"]]
        b.rear_steer = vin["rear_steer"]
        b.forces = vin["forces"]
        b.steer = vin["steer"]
        b.xf, b.xr, b.ys = vin["xf"], vin["xr"], vin["ys"]
        far = max(vin["xf"], -vin["xr"])
        b.bound = sqrt(far * far + vin["ys"] * vin["ys"])
        b.akv = d["akv"][i]
        b.c = vin.get("restitution", [0.0, 0.0, 0.0])
        b.x, b.y = vin["x"], vin["y"]
        b.psi = vin["psi"] * RAD
        b.turn()
        c, s = b.cpsi, b.spsi
        b.vx = vin["u"] * c - vin["v"] * s
        b.vy = vin["u"] * s + vin["v"] * c
        b.r = vin["psidot"] * RAD
        b.rest = False
        b.last_steer = [0.0, 0.0, 0.0, 0.0]
        b.csteer = [1.0, 1.0, 1.0, 1.0]
        b.ssteer = [0.0, 0.0, 0.0, 0.0]
        b.slip_vt = [0.0, 0.0, 0.0, 0.0]
        b.slip_ut = [0.0, 0.0, 0.0, 0.0]
        b.slip_limit = [0.0, 0.0, 0.0, 0.0]
        b.slip_free = [False, False, False, False]
        b.slip_saturated = [False, False, False, False]
        b.slip = [0.0, 0.0, 0.0, 0.0]
        b.angle_v = b.angle_u = b.angle = 0.0
        b.rays = []
        if self.n == 2:
            self.setup_rays(b)
        return b

    def setup_rays(self, b):
        d = self.d
        n = int(math.floor(360.0 / d["delpso"] + 0.5))
        self.rays_n = n
        half = d["delpso"] / 2 * RAD
        corners = [atan2(b.ys, b.xf), atan2(-b.ys, b.xf), atan2(b.ys, b.xr), atan2(-b.ys, b.xr)]
        b.ex, b.ey = [], []
        for k in range(n):
            deg = k * d["delpso"]
            if deg > 180:
                deg = (k - n) * d["delpso"]
            ray = Ray()
            ray.angle = deg
            a = deg * RAD
            ca, sa = cos(a), sin(a)
            ray.r0 = outline_radius_along(b.xf, b.xr, b.ys, ca, sa)
            b.ex.append(ray.r0 * ca)
            b.ey.append(ray.r0 * sa)
            angles = [a - half]
            for corner in corners:
                for shift in (-2 * PI, 0.0, 2 * PI):
                    cc = corner + shift
                    if a - half < cc < a + half:
                        angles.append(cc)
            angles.append(a + half)
            angles.sort()
            length = 0.0
            last_x = last_y = 0.0
            for j, angle in enumerate(angles):
                c, s = cos(angle), sin(angle)
                r = outline_radius_along(b.xf, b.xr, b.ys, c, s)
                px, py = r * c, r * s
                if j > 0:
                    dx = px - last_x
                    dy = py - last_y
                    length += sqrt(dx * dx + dy * dy)
                last_x, last_y = px, py
            ray.length = length
            b.rays.append(ray)

    def friction(self, px, py):
        d = self.d
        if d["mu2"] == 0:
            return d["mu1"]
        side = (d["xbp2"] - d["xbp1"]) * (py - d["ybp1"]) - (d["ybp2"] - d["ybp1"]) * (px - d["xbp1"])
        return d["mu1"] if side >= 0 else d["mu2"]

    def tyres(self, t, b, e, i, keep):
        d = self.d
        cmu = d["cmu"]
        two_zones = d["mu2"] != 0
        c, s = b.cpsi, b.spsi
        u = b.vx * c + b.vy * s
        v = -b.vx * s + b.vy * c
        fbx_sum = fby_sum = m = 0.0
        drives = False
        steers = table_values(b.steer, t) if not table_off(b.steer) else [0.0, 0.0, 0.0, 0.0]
        forces = table_values(b.forces, t) if not table_off(b.forces) else [0.0, 0.0, 0.0, 0.0]
        for k in range(4):
            x, y = b.wx[k], b.wy[k]
            ub = u - b.r * y
            vb = v + b.r * x
            steer = steers[k]
            if k >= 2:
                steer = steer + b.rear_steer
            if steer != b.last_steer[k]:
                delta = steer * RAD
                b.last_steer[k] = steer
                b.csteer[k] = cos(delta)
                b.ssteer[k] = sin(delta)
            cd, sd = b.csteer[k], b.ssteer[k]
            ut = ub * cd + vb * sd
            vt = -ub * sd + vb * cd
            px = py = 0.0
            if keep or two_zones:
                px = b.x + x * c - y * s
                py = b.y + x * s + y * c
            speed = sqrt(ut * ut + vt * vt) if cmu != 0 else -1.0
            mu = self.friction(px, py) * (1 - cmu * speed if cmu != 0 else 1.0)
            if mu < 0:
                mu = 0.0
            limit = mu * b.load[k]
            q = forces[k]
            magnitude = fabs(q) * limit if fabs(q) <= 1 else fabs(q)
            fx = 0.0
            if q > 0:
                fx = magnitude
                drives = True
            elif q < 0 and fabs(ut) >= ROLLING_FLOOR:
                fx = -magnitude if ut > 0 else magnitude
            locked = q < 0 and magnitude >= limit
            saturated = False
            if fx != 0 and locked and not math.isnan(vt):
                fy = -b.cstf[k] * 0.0
            elif vt == 0:
                fy = -b.cstf[k] * vt
            else:
                across = fabs(ut)
                free = fx == 0 and not locked
                if vt != b.slip_vt[k] or across != b.slip_ut[k] or limit != b.slip_limit[k] or free != b.slip_free[k]:
                    b.slip_vt[k] = vt
                    b.slip_ut[k] = across
                    b.slip_limit[k] = limit
                    b.slip_free[k] = free
                    b.slip_saturated[k] = free and saturated_across(ut, vt, limit, b.cstf[k])
                    if not b.slip_saturated[k]:
                        tangent = vt / across if across != 0 else INF  # as a C division by zero
                        b.slip[k] = tangent if fabs(tangent) < TINY_TANGENT else atan2(vt, across)
                saturated = b.slip_saturated[k]
                fy = copysign(limit, -vt) if saturated else -b.cstf[k] * b.slip[k]
            if saturated:
                sliding = True
            else:
                square = fx * fx + fy * fy
                sliding = square > 0 and square >= limit * limit
                if sliding:
                    if speed < 0:
                        speed = sqrt(ut * ut + vt * vt)
                    total = sqrt(square)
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
            if not keep:
                continue
            load = b.load[k]
            e.wheel[i][k] = (px / FT, py / FT, sliding, steer, load, mu,
                             sqrt(fx * fx + fy * fy) / load if load > 0 else 0.0)
        e.tfx[i] = fbx_sum * c - fby_sum * s
        e.tfy[i] = fbx_sum * s + fby_sum * c
        e.tm[i] = m
        return drives

    def balance(self, depth, ray, x, y):
        lam = self.d["lam"]
        delrho = self.d["delrho"]
        dmax, other = ray.dmax, ray.other_dmax
        xa, xc, ya, yc = x.akv, x.c, y.akv, y.c
        start = min(ray.permanent, depth)
        p1 = pressure(start, dmax, xa, xc)
        p2 = pressure(depth - start, other, ya, yc)
        if fabs(p1 - p2) <= lam:
            return start, 0.5 * (p1 + p2)
        if p1 > p2:
            return start, p2
        outer = inner = start
        step = 0
        while True:
            inner = outer + delrho if step < MAX_RADIAL_STEPS else depth
            step += 1
            if inner > depth:
                inner = depth
            p1 = pressure(inner, dmax, xa, xc)
            p2 = pressure(depth - inner, other, ya, yc)
            if fabs(p1 - p2) <= lam:
                return inner, 0.5 * (p1 + p2)
            if p1 > p2:
                break
            if inner == depth:
                return inner, 0.5 * (p1 + p2)
            outer = inner
        a, b = outer, inner
        for _ in range(HALVINGS):
            s = 0.5 * (a + b)
            p1 = pressure(s, dmax, xa, xc)
            p2 = pressure(depth - s, other, ya, yc)
            if fabs(p1 - p2) <= lam:
                return s, 0.5 * (p1 + p2)
            if p1 > p2:
                b = s
            else:
                a = s
        low = max(pressure(a, dmax, xa, xc), pressure(depth - b, other, ya, yc))
        high = min(pressure(b, dmax, xa, xc), pressure(depth - a, other, ya, yc))
        return 0.5 * (a + b), 0.5 * (low + high)

    def contact_pass(self, xi, out, touches):
        """Adds what the rays of vehicle xi find to out: [nfx, nfy, nm, ffx, ffy, fm, contact]."""
        yi = 1 - xi
        x, y = self.b[xi], self.b[yi]
        amu, zetav = self.d["amu"], self.d["zetav"]
        nfx_, nfy_, nm_, ffx_, ffy_, fm_ = out[0], out[1], out[2], out[3], out[4], out[5]
        xc, xs_ = x.cpsi, x.spsi
        yc, ys_ = y.cpsi, y.spsi
        yxf, yxr, yys = y.xf, y.xr, y.ys
        ct = yc * xc + ys_ * xs_
        st = yc * xs_ - ys_ * xc
        ox = (x.x - y.x) * yc + (x.y - y.y) * ys_
        oy = -(x.x - y.x) * ys_ + (x.y - y.y) * yc
        xex, xey = x.ex, x.ey
        for k in range(self.rays_n):
            ex, ey = xex[k], xey[k]
            bx = ox + ct * ex - st * ey
            by = oy + st * ex + ct * ey
            if not (bx < yxf and bx > yxr and fabs(by) < yys):
                continue
            ray = x.rays[k]
            qx = x.x + xc * ex - xs_ * ey
            qy = x.y + xs_ * ex + xc * ey
            depths = (yxf - bx, bx - yxr, yys - by, yys + by)
            side = ray.side
            if side < 0:
                side = 0
                for q in range(1, 4):
                    if depths[q] < depths[side]:
                        side = q
            depth = depths[side]
            s, p = self.balance(depth, ray, x, y)
            pushes = p > 0
            touches.append((xi, k, side, s if pushes else 0.0, depth - s if pushes else 0.0))
            if not pushes:
                continue
            nx, ny = SIDE_NORMAL[side]
            gx = nx * yc - ny * ys_
            gy = nx * ys_ + ny * yc
            px = qx + s * gx
            py = qy + s * gy
            normal = 0.5 * p * ray.length
            add(nfx_, nfy_, nm_, xi, yi, x, y, px, py, normal * gx, normal * gy)
            out[6] = True
            if not (amu > 0):
                continue
            rx = (x.vx - x.r * (py - x.y)) - (y.vx - y.r * (py - y.y))
            ry = (x.vy + x.r * (px - x.x)) - (y.vy + y.r * (px - y.x))
            rn = rx * gx + ry * gy
            tx = rx - rn * gx
            ty = ry - rn * gy
            vt = sqrt(tx * tx + ty * ty)
            if not (vt > 0):
                continue
            ff = amu * normal
            if vt < zetav:
                ff = ff * (vt / zetav)
            add(ffx_, ffy_, fm_, xi, yi, x, y, px, py, -ff * tx / vt, -ff * ty / vt)

    def contact(self, e):
        passes = [[[0.0, 0.0] for _ in range(6)] + [False] for _ in range(2)]
        self.contact_pass(0, passes[0], e.touches)
        self.contact_pass(1, passes[1], e.touches)
        for i in range(2):
            own, other = passes[i], passes[1 - i]
            e.nfx[i] = own[0][i] + other[0][i]
            e.nfy[i] = own[1][i] + other[1][i]
            e.nm[i] = own[2][i] + other[2][i]
            e.ffx[i] = own[3][i] + other[3][i]
            e.ffy[i] = own[4][i] + other[4][i]
            e.fm[i] = own[5][i] + other[5][i]
        e.contact = passes[0][6] or passes[1][6]

    def friction_share(self, e, dt):
        p = q = 0.0
        for i in range(2):
            b = self.b[i]
            p += e.ffx[i] * b.vx + e.ffy[i] * b.vy + e.fm[i] * b.r
            q += (e.ffx[i] * e.ffx[i] + e.ffy[i] * e.ffy[i]) / b.m + e.fm[i] * e.fm[i] / b.inertia
        if not (q > 0) or not (dt > 0) or dt * q <= -p:
            return 1.0
        return -p / (dt * q) if p < 0 else 0.0

    def apply(self, e, dt):
        share = self.friction_share(e, dt) if e.contact else 1.0
        for i in range(self.n):
            e.cfx[i] = e.nfx[i] + share * e.ffx[i]
            e.cfy[i] = e.nfy[i] + share * e.ffy[i]
            if self.b[i].rest and not e.pushed[i]:
                e.fx[i] = e.fy[i] = e.m[i] = 0.0
            else:
                e.fx[i] = e.tfx[i] + e.cfx[i]
                e.fy[i] = e.tfy[i] + e.cfy[i]
                e.m[i] = e.tm[i] + (e.nm[i] + share * e.fm[i])

    def outlines_apart(self):
        cx, cy, hx, hy = [], [], [], []
        for b in self.b:
            mid = 0.5 * (b.xf + b.xr)
            cx.append(b.x + mid * b.cpsi)
            cy.append(b.y + mid * b.spsi)
            hx.append(0.5 * (b.xf - b.xr))
            hy.append(b.ys)
        b0, b1 = self.b
        for a0, a1 in ((b0.cpsi, b0.spsi), (-b0.spsi, b0.cpsi), (b1.cpsi, b1.spsi), (-b1.spsi, b1.cpsi)):
            centre = [cx[i] * a0 + cy[i] * a1 for i in range(2)]
            half = [hx[i] * fabs(b.cpsi * a0 + b.spsi * a1) + hy[i] * fabs(-b.spsi * a0 + b.cpsi * a1)
                    for i, b in enumerate(self.b)]
            if fabs(centre[1] - centre[0]) > half[0] + half[1] + MARGIN:
                return True
        return False

    def gap(self):
        b1, b2 = self.b
        dx, dy = b2.x - b1.x, b2.y - b1.y
        dist = sqrt(dx * dx + dy * dy)
        closing = -((b2.vx - b1.vx) * dx + (b2.vy - b1.vy) * dy) / dist if dist > 0 else INF
        return dist - (b1.bound + b2.bound), closing

    def evaluate(self, t, e, keep):
        e.reset()
        drives = [False, False]
        for i in range(self.n):
            drives[i] = self.tyres(t, self.b[i], e, i, keep)
        if self.n == 2:
            e.gap, e.closing = self.gap()
            if e.gap <= 0 and not self.outlines_apart():
                self.contact(e)
        for i in range(self.n):
            e.pushed[i] = drives[i] or e.contact

    def share(self, b):
        return (b.m * b.vx, b.m * b.vy, b.m * (b.x * b.vy - b.y * b.vx) + b.inertia * b.r,
                0.5 * b.m * (b.vx * b.vx + b.vy * b.vy) + 0.5 * b.inertia * b.r * b.r)

    def vehicle_record(self, i, e, delta_v):
        b = self.b[i]
        c, s = b.cpsi, b.spsi
        gax = e.fx[i] / b.m / FT
        gay = e.fy[i] / b.m / FT
        u = (b.vx * c + b.vy * s) / FT
        v = (-b.vx * s + b.vy * c) / FT
        if v == 0 or v != b.angle_v or u != b.angle_u:
            b.angle_v = v
            b.angle_u = u
            b.angle = atan2(v, u)
        rec = (b.x / FT, b.y / FT, b.psi * DEG, u, v, b.r * DEG, gax * c + gay * s, -gax * s + gay * c,
               delta_v[i], b.vx / FT, b.vy / FT, gax, gay, b.angle * DEG)
        return rec

    def record(self, t, phase, e, delta_v):
        vehicles = []
        px = py = hz = energy = 0.0
        for i in range(self.n):
            vehicles.append(self.vehicle_record(i, e, delta_v))
            part = self.share(self.b[i])
            px += part[0]
            py += part[1]
            hz += part[2]
            energy += part[3]
        for i, v in enumerate(vehicles):
            if not all(isfinite(x) for x in v):
                raise NonFinite(f"t = {t}, vehicle {i + 1}")
            for w in e.wheel[i]:
                if not all(isfinite(x) for x in (w[0], w[1], w[3], w[4], w[5], w[6])):
                    raise NonFinite(f"t = {t}, vehicle {i + 1} (wheel)")
        if not all(isfinite(x) for x in (px, py, hz, energy)):
            raise NonFinite(f"t = {t}")
        return t, phase, vehicles, e.wheel[0][:], e.wheel[1][:], px, py, hz, energy

    def run(self):
        d = self.d
        n = self.n
        t = d["t0"]
        stepping = 0
        contacted = contact_in_phase = False
        v0 = [0.0] * 4
        delta_v = [0.0, 0.0]
        # Each contact's delta-V: contacts less than CONTACT_GAP apart are one.
        touching = False
        contact_end = None
        out_k = 1
        records = []
        need_record = True
        ended = False
        sides_kept = False
        e = Eval()
        impulse = [[0.0, 0.0], [0.0, 0.0]]
        while True:
            self.evaluate(t, e, need_record)
            dt = d["dt_traj"]
            if n == 2:
                g, closing = e.gap, e.closing
                approach = g <= 0 or (closing > 0 and g <= 2 * d["dt_traj"] * closing)
                if stepping == 0 and approach:
                    stepping = 1
                    contact_in_phase = False
                elif stepping == 1 and not contact_in_phase and not approach:
                    stepping = 0
                if e.contact:
                    stepping = 1
                dt = d["dt_traj"] if stepping == 0 else d["dt_coll"] if stepping == 1 else d["dt_colt"]
            self.apply(e, dt)
            if need_record:
                phase = 1 if e.contact else 2 if contacted else 0
                records.append(self.record(t, phase, e, delta_v))
                need_record = False
            if ended or t >= d["tf"]:
                break
            out_time = d["t0"] + float(out_k) * d["dt_print"]
            target = min(out_time, d["tf"])
            land = False
            if t + dt >= target - 1e-9 * dt:
                dt = target - t
                land = True
            if e.contact and not contacted:
                contacted = True
                for i in range(n):
                    v0[2 * i] = self.b[i].vx
                    v0[2 * i + 1] = self.b[i].vy
                self.at_contact = [self.vehicle_record(i, e, delta_v) for i in range(n)]
            if e.contact and not touching and (contact_end is None or t - contact_end >= CONTACT_GAP):
                for i in range(n):
                    v0[2 * i] = self.b[i].vx
                    v0[2 * i + 1] = self.b[i].vy
            touching = e.contact
            for i in range(n):
                b = self.b[i]
                if b.rest and not e.pushed[i]:
                    continue
                b.rest = False
                b.vx = b.vx + e.fx[i] / b.m * dt
                b.vy = b.vy + e.fy[i] / b.m * dt
                b.r = b.r + e.m[i] / b.inertia * dt
                b.x = b.x + b.vx * dt
                b.y = b.y + b.vy * dt
                psi = b.psi + b.r * dt
                if psi != b.psi or math.copysign(1.0, psi) != math.copysign(1.0, b.psi):
                    b.psi = psi
                    b.turn()
                if e.contact:
                    c, s = b.cpsi, b.spsi
                    impulse[i][0] += (e.cfx[i] * c + e.cfy[i] * s) * dt
                    impulse[i][1] += (-e.cfx[i] * s + e.cfy[i] * c) * dt
            if sides_kept:
                for b in self.b:
                    for ray in b.rays:
                        ray.side = -1
            sides_kept = len(e.touches) > 0
            for vehicle, k, side, own, other in e.touches:
                b = self.b[vehicle]
                ray = b.rays[k]
                ray.side = side
                ray.dmax = max(ray.dmax, own)
                ray.other_dmax = max(ray.other_dmax, other)
                ray.permanent = permanent_crush(ray.dmax, b.c)
            if e.contact:
                for i in range(n):
                    b = self.b[i]
                    dvx = b.vx - v0[2 * i]
                    dvy = b.vy - v0[2 * i + 1]
                    delta_v[i] = sqrt(dvx * dvx + dvy * dvy) / MPH
                contact_end = t + dt
                contact_in_phase = True
                stepping = 1
            elif stepping == 1 and contact_in_phase:
                stepping = 2
            if land:
                t = target
                if target == out_time:
                    out_k += 1
                need_record = True
            else:
                t = t + dt
            for b in self.b:
                if not (isfinite(b.x) and isfinite(b.y) and isfinite(b.psi) and isfinite(b.vx) and isfinite(b.vy)
                        and isfinite(b.r)):
                    raise NonFinite(f"t = {t}")
            all_rest = True
            for b in self.b:
                speed = sqrt(b.vx * b.vx + b.vy * b.vy)
                if not e.contact and speed < d["uv_min"] and fabs(b.r * DEG) < d["psid_min"]:
                    b.rest = True
                    b.vx = b.vy = b.r = 0.0
                all_rest = all_rest and b.rest
            if all_rest and not e.contact:
                ended = True
                need_record = True
        return records


def main():
    deck_path = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    with open(deck_path, encoding="latin-1", newline="") as f:
        text = f.read()
    times = []
    records = None
    for _ in range(repetitions):
        start = time.process_time()
        records = Simulation(read_deck(text)).run()
        times.append(time.process_time() - start)
    print(f"TIME {statistics.median(times):.6f}")
    n = len(records[0][2])
    for i in range(n):
        for rec in records:
            v = rec[2][i]
            print("R " + " ".join([str(i + 1), repr(rec[0])] + [repr(x) for x in v[:9]]))


if __name__ == "__main__":
    main()
