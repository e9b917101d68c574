// Prints the first draws of System.Random for a table of seeds, one draw per line:
// "<seed> <call> <value>" ("<seed> new Random" where a fresh generator starts), and the weather draw of a few dates: "weather <seed> <season> <day> <year> <r>".
// The game's seeded generator must give the same lines (tests/interop/RandomDraws.golden.txt).
using System;
using System.Globalization;

public static class RandomDraws
{
    static readonly int[] Seeds = {
        0, 1, -1, 2, 42, 100, 2023, 161803398, -161803398, 123456789, -987654321,
        1000000007, int.MaxValue, int.MaxValue - 1, int.MinValue, int.MinValue + 1
    };

    static void Line(int seed, string call, string value)
    {
        Console.WriteLine(seed.ToString(CultureInfo.InvariantCulture) + " " + call + " " + value);
    }

    static string Int(int v) { return v.ToString(CultureInfo.InvariantCulture); }

    public static void Main()
    {
        foreach (int seed in Seeds)
        {
            var a = new Random(seed);
            Line(seed, "new", "Random");
            for (int i = 0; i < 6; i++) Line(seed, "Next()", Int(a.Next()));

            var b = new Random(seed);
            Line(seed, "new", "Random");
            for (int i = 0; i < 6; i++) Line(seed, "Next(0,100)", Int(b.Next(0, 100)));
            for (int i = 0; i < 2; i++) Line(seed, "Next(-50,50)", Int(b.Next(-50, 50)));
            Line(seed, "Next(7)", Int(b.Next(7)));
            Line(seed, "Next(0)", Int(b.Next(0)));
            Line(seed, "Next(5,5)", Int(b.Next(5, 5)));
            for (int i = 0; i < 3; i++) Line(seed, "Next(min,max)", Int(b.Next(int.MinValue, int.MaxValue)));
            Line(seed, "Next(-2,max)", Int(b.Next(-2, int.MaxValue)));

            var c = new Random(seed);
            Line(seed, "new", "Random");
            for (int i = 0; i < 4; i++) Line(seed, "NextDouble()", c.NextDouble().ToString("R", CultureInfo.InvariantCulture));
            Line(seed, "Next()", Int(c.Next()));
        }

        int[] weatherSeeds = { 0, 12345, -5, int.MaxValue, int.MinValue };
        int[][] dates = { new[] { 0, 1, 2023 }, new[] { 3, 30, 2049 }, new[] { 1, 15, 2020 }, new[] { 2, 7, 9999 } };
        foreach (int seed in weatherSeeds)
        {
            foreach (int[] d in dates)
            {
                int s = unchecked(seed + d[0] + d[1] + d[2]);
                int r = new Random(s).Next(0, 100);
                Console.WriteLine("weather " + Int(seed) + " " + Int(d[0]) + " " + Int(d[1]) + " " + Int(d[2]) + " " + Int(r));
            }
        }
    }
}
