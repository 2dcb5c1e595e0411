# The sheet's arithmetic in awk, as the yardstick for reittora-cli --csv:
# each calculation's vector sum with atan2 and sqrt, results to one decimal.
BEGIN { FS = OFS = ";"; r = atan2(0, -1) / 180 }
NR == 1 { print $0; next }
{ for (i = 3; i <= 8; i++) { gsub(",", ".", $i); v[i] = $i + 0 }
  if ($2 == "SPS-NPS") { e = v[6] * sin(v[5] * r) + v[8] * sin(v[7] * r); n = v[6] * cos(v[5] * r) + v[8] * cos(v[7] * r)
    $3 = sprintf("%.1f", (atan2(e, n) / r + 360) % 360); $4 = sprintf("%.1f", sqrt(e * e + n * n)) }
  else if ($2 == "SVS-NPS") { x = v[8] * sin((v[7] - v[3]) * r) / (v[6] + 1e-9); c = sqrt(1 - x * x)
    $5 = sprintf("%.1f", v[3] - atan2(x, c) / r); $4 = sprintf("%.1f", v[6] * c + v[8] * cos((v[7] - v[3]) * r)) }
  else { e = v[4] * sin(v[3] * r) - v[8] * sin(v[7] * r); n = v[4] * cos(v[3] * r) - v[8] * cos(v[7] * r); $6 = sprintf("%.1f", sqrt(e * e + n * n)) }
  print $0 }
