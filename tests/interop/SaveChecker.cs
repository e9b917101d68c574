// .NET's side of the save-file interop check (scripts/interop.sh). Compiled as the assembly
// "Assembly-CSharp" so that its records carry the game's library name.
//   SaveChecker verify FILE   reads a save the game wrote with BinaryFormatter and checks its content
//   SaveChecker write FILE    writes the same save with BinaryFormatter for the game to read
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public struct Vector2IntSerializable
{
    public int x;
    public int y;
}

[Serializable]
public class GridPropertyDetails
{
    public int gridX;
    public int gridY;
}

[Serializable]
public class GameSave
{
    public Dictionary<string, GameObjectSave> gameObjectData = new Dictionary<string, GameObjectSave>();
}

[Serializable]
public class GameObjectSave
{
    public Dictionary<string, SceneSave> sceneData;

    public GameObjectSave() { sceneData = new Dictionary<string, SceneSave>(); }
    public GameObjectSave(Dictionary<string, SceneSave> sceneData) { this.sceneData = sceneData; }
}

[Serializable]
public class SceneSave
{
    public Dictionary<string, bool> boolDictionary;
    public Dictionary<string, string> stringDictionary;
    public Dictionary<string, int> intDictionary;
    public Dictionary<string, int[]> intArrayDictionary;
    [NonSerialized] public Dictionary<Vector2IntSerializable, GridPropertyDetails> gridPropertyDetailsDictionary;
    public CurrencyOwnerSaver.CurrencyOwnerSaveData currencyOwnerSaveData;
}

public class CurrencyOwnerSaver
{
    [Serializable]
    public struct CurrencyOwnerSaveData
    {
        public InvIdAmountRecord[] CurrencyAmounts;
    }
}

public static class SaveChecker
{
    const string PLAYER_ID = "6f1c2b7e-3d4a-4f5b-8c9d-0e1f2a3b4c5d";
    const string NOTHING_TO_SAVE_ID = "a0b1c2d3-e4f5-4a6b-9c8d-7e6f5a4b3c2d";
    const string NO_SCENES_ID = "11111111-2222-4333-8444-555555555555";
    const string INTERIOR = "Scene2_Town | Coop | 12 5 0";
    // The player's stats record (tests/interop/SaveTree.h).
    const string STATS_RECORD_KEY = "CharacterStatsSaver5a7e0c3d-9b1f-4e2a-8d6c-3f4b5a6c7d8e";
    const string STATS_RECORD = @"{""m_ObjectType"":""CharacterStatsSaver+SaveStats"",""m_ValueHashes"":[-2064618279,-2142069499,332482755,-801441643,157054550,-1965019754,-786540958,-429168291,-801442080,157274151,-2028576077,-786567149,-429338836],""m_ValuePositions"":[0,4,8,12,12,12,16,20,24,24,24,28,32],""m_Values"":[64,0,0,0,110,0,0,0,2,0,0,0,0,0,0,0,2,0,0,0,7,0,0,0,8,0,0,0,1,0,0,0,3,0,0,0],""m_VelumObjects"":[],""m_Version"":""3.1""}";
    // The look's record (tests/interop/SaveTree.h).
    const string PCS_RECORD = @"{""m_ObjectType"":""PlayerCustomisationSaver+SaveCustomisation"",""m_ValueHashes"":[-1487707877,1567166,671953715,45636781,582490909,582490536,582491707,582491318,582509249,582509404,1661047612,-52851517,-52851076,-52854295,-52853990,-52854121,-52853760],""m_ValuePositions"":[0,5,5,9,13,17,21,25,29,33,37,41,45,49,53,57,61],""m_Values"":[195,150,108,103,97,1,0,0,0,6,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,6,0,0,0,1,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0],""m_VelumObjects"":[],""m_Version"":""3.1""}";
    const string MONEY_ID = "dcb547c7-a162-4ad9-92bb-bd6c4df67b0c";

    // The money saver's record: no maps, one amount per coin (Bronze 1, Silver 2, Gold 3).
    static GameObjectSave MoneyRecord()
    {
        var scene = new SceneSave();
        scene.currencyOwnerSaveData.CurrencyAmounts = new[] {
            new InvIdAmountRecord(1u, 45, ""), new InvIdAmountRecord(2u, 3, ""), new InvIdAmountRecord(3u, 2, "") };
        var record = new GameObjectSave();
        record.sceneData.Add("PersistentScene", scene);
        return record;
    }

    // The same tree as tests/interop/SaveTree.h builds.
    static GameSave InteropSave()
    {
        var persistent = new SceneSave();
        persistent.stringDictionary = new Dictionary<string, string>();
        persistent.stringDictionary.Add("TimeManager", "Spring\tMon\t2023\t1\t6\t0\t0");
        persistent.stringDictionary.Add("CurrencyOwnerSaver", "");
        persistent.stringDictionary.Add("Привет", "Grüße, 世界 🌾 \"quoted\" \\ back");
        persistent.stringDictionary.Add(STATS_RECORD_KEY, STATS_RECORD);
        persistent.stringDictionary.Add("PCS", PCS_RECORD);
        persistent.intDictionary = new Dictionary<string, int>();
        persistent.intDictionary.Add("Y", 2023);
        persistent.intDictionary.Add("D", 1);
        persistent.intDictionary.Add("min", int.MinValue);
        persistent.intDictionary.Add("max", int.MaxValue);
        persistent.intArrayDictionary = new Dictionary<string, int[]>();
        persistent.intArrayDictionary.Add("list", new[] { 1, -2, 3 });
        persistent.intArrayDictionary.Add("empty", new int[0]);
        persistent.currencyOwnerSaveData.CurrencyAmounts = new[] {
            new InvIdAmountRecord(1u, 250, ""), new InvIdAmountRecord(4294967295u, -3, "Gold") };

        var farm = new SceneSave();
        farm.boolDictionary = new Dictionary<string, bool>();
        farm.boolDictionary.Add("isFirstTimeSceneLoaded", false);
        farm.boolDictionary.Add("t", true);
        farm.stringDictionary = new Dictionary<string, string>();
        farm.stringDictionary.Add("gC", "0,0,1,0,0,1,");
        farm.stringDictionary.Add("tmp", "removed");
        farm.stringDictionary.Add("gpd", "1034|3|-,?,?,");
        farm.stringDictionary.Remove("tmp");
        farm.stringDictionary.Add("gdd", "0,0,-1,");
        farm.stringDictionary.Add("shared", "PersistentScene");
        farm.intDictionary = new Dictionary<string, int>();
        // Never written: the file must not carry it.
        farm.gridPropertyDetailsDictionary = new Dictionary<Vector2IntSerializable, GridPropertyDetails>();
        farm.gridPropertyDetailsDictionary.Add(new Vector2IntSerializable(), new GridPropertyDetails());

        var interior = new SceneSave();
        interior.boolDictionary = new Dictionary<string, bool>();
        interior.boolDictionary.Add("gone", true);
        interior.boolDictionary.Remove("gone");
        interior.currencyOwnerSaveData.CurrencyAmounts = new InvIdAmountRecord[0];

        var player = new GameObjectSave();
        player.sceneData.Add("PersistentScene", persistent);
        player.sceneData.Add("Scene1_Farm", farm);
        player.sceneData.Add(INTERIOR, interior);

        var save = new GameSave();
        save.gameObjectData.Add(PLAYER_ID, player);
        save.gameObjectData.Add(NOTHING_TO_SAVE_ID, null);
        save.gameObjectData.Add(NO_SCENES_ID, new GameObjectSave());
        save.gameObjectData.Add(MONEY_ID, MoneyRecord());
        return save;
    }

    // Whether a dictionary has allocated its storage, which decides if its entries are written.
    static bool HeldEntries(object dictionary)
    {
        foreach (var name in new[] { "_buckets", "buckets" })
        {
            var field = dictionary.GetType().GetField(name, BindingFlags.NonPublic | BindingFlags.Instance);
            if (field != null) return field.GetValue(dictionary) != null;
        }
        throw new InvalidOperationException("cannot see whether a dictionary allocated its storage");
    }

    static void MapHeader(StringBuilder o, string name, ICollection map)
    {
        if (map == null) { o.Append("    " + name + ": absent\n"); return; }
        o.Append("    " + name + ": " + map.Count + " entries");
        if (map.Count == 0) o.Append(HeldEntries(map) ? ", held entries once" : ", never held entries");
        o.Append("\n");
    }

    // The same text as savetree::Dump.
    static string Dump(GameSave save)
    {
        var o = new StringBuilder();
        foreach (var record in save.gameObjectData)
        {
            o.Append("record " + record.Key + (record.Value != null ? "\n" : ": null\n"));
            if (record.Value == null) continue;
            foreach (var entry in record.Value.sceneData)
            {
                SceneSave scene = entry.Value;
                o.Append("  scene " + entry.Key + "\n");
                MapHeader(o, "bools", scene.boolDictionary);
                if (scene.boolDictionary != null)
                    foreach (var p in scene.boolDictionary) o.Append("      " + p.Key + " = " + (p.Value ? "true" : "false") + "\n");
                MapHeader(o, "strings", scene.stringDictionary);
                if (scene.stringDictionary != null)
                    foreach (var p in scene.stringDictionary) o.Append("      " + p.Key + " = [" + p.Value + "]\n");
                MapHeader(o, "ints", scene.intDictionary);
                if (scene.intDictionary != null)
                    foreach (var p in scene.intDictionary) o.Append("      " + p.Key + " = " + p.Value + "\n");
                MapHeader(o, "int arrays", scene.intArrayDictionary);
                if (scene.intArrayDictionary != null)
                    foreach (var p in scene.intArrayDictionary)
                    {
                        o.Append("      " + p.Key + " = {");
                        foreach (int n in p.Value) o.Append(" " + n);
                        o.Append(" }\n");
                    }
                var amounts = scene.currencyOwnerSaveData.CurrencyAmounts;
                if (amounts == null) o.Append("    money: absent\n");
                else
                {
                    o.Append("    money: " + amounts.Length + " amounts\n");
                    foreach (var r in amounts) o.Append("      " + r.ID + " x " + r.Amount + " [" + r.name + "]\n");
                }
                o.Append("    live cells: " + (scene.gridPropertyDetailsDictionary != null ? "present" : "absent") + "\n");
            }
        }
        return o.ToString();
    }

    // The read save has the written one's content, apart from the live cells, which are never written.
    static int Verify(string path)
    {
        object root;
        using (var stream = File.OpenRead(path)) root = new BinaryFormatter().Deserialize(stream);
        var save = root as GameSave;
        if (save == null)
        {
            Console.Error.WriteLine(path + ": the root is a " + (root == null ? "null" : root.GetType().FullName));
            return 1;
        }
        string expected = Dump(InteropSave()).Replace("live cells: present", "live cells: absent");
        string actual = Dump(save);
        if (expected != actual)
        {
            Console.Error.WriteLine(path + " does not hold the expected save");
            string[] e = expected.Split('\n'), a = actual.Split('\n');
            for (int i = 0; i < Math.Max(e.Length, a.Length); ++i)
            {
                string el = i < e.Length ? e[i] : "", al = i < a.Length ? a[i] : "";
                if (el == al) continue;
                Console.Error.WriteLine("line " + (i + 1) + ":\n  expected: " + el + "\n  read:     " + al);
                break;
            }
            return 1;
        }
        Console.WriteLine(".NET read " + path + ": ok (" + new FileInfo(path).Length + " bytes)");
        return 0;
    }

    static int Write(string path)
    {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, InteropSave());
        Console.WriteLine(".NET wrote " + path + " (" + new FileInfo(path).Length + " bytes)");
        return 0;
    }

    public static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "verify") return Verify(args[1]);
            if (args.Length == 2 && args[0] == "write") return Write(args[1]);
            Console.Error.WriteLine("usage: SaveChecker verify FILE | write FILE");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e);
            return 1;
        }
    }
}
