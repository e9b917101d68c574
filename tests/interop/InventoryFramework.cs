// Stand-in for the inventory framework's library: only the id-amount record the save holds.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public struct InvIdAmountRecord
{
    public uint ID;
    public int Amount;
    public string name;

    public InvIdAmountRecord(uint id, int amount, string name)
    {
        ID = id;
        Amount = amount;
        this.name = name;
    }
}
