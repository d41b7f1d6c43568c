#!/usr/bin/env python3
"""Writes the statement files of the MT940, camt.053, QIF and OFX reader tests.

Every person, account and amount is invented; README.md says which published description of each
format the files follow and what they assume.  The files are written here, not kept by hand,
because their encodings (CP852, windows-1250, ISO-8859-2) are awkward to edit.  Run it again only
to change the samples; the figures in the tests are worked out by hand and must follow.
"""
import os

TU = os.path.dirname(os.path.abspath(__file__))
PANGRAM = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ"


def pole86(tresc):
    """:86: as banks write it: cut into lines of 65 characters wherever the 65th falls."""
    t = ":86:" + tresc
    return [t[i:i + 65] for i in range(0, len(t), 65)]


def zapisz(nazwa, tekst, kodowanie="utf-8", koniec="\r\n"):
    with open(os.path.join(TU, nazwa), "wb") as f:
        f.write(koniec.join(tekst).encode(kodowanie) + koniec.encode())


# ---- MT940 ----------------------------------------------------------------------------------
# Three statements of two accounts in CP852, inside a SWIFT envelope.  Account 1: 1 000,00 -
# 150,00 + 2 500,00 = 3 350,00 (the second entry's value date is 31.12.2024, booked 02.01.2025),
# then 3 350,00 - 89,99 + 89,99 (RD) + 1 200,50 - 200,00 (RC) = 4 350,50.  Account 2: -250,00 +
# 300,00 = 50,00.
mt940 = [
    "{1:F01BANKPLPWAXXX0000000000}{2:O9400000000000BANKPLPWXXXX00000000000000000000N}{4:",
    ":20:ST241231/1",
    ":25:/PL61109010140000071219812874",
    ":28C:00001/001",
    ":60F:C241230PLN1000,00",
    ":61:2412301230D150,00NTRFNONREF//PB24123000001",
    *pole86("020~00PRZELEW~20Czynsz za grudzień 2024 r. ~21lokal 5~32Spółdzielnia Mieszkan"
            "iowa Żoliborz~38PL27114020040000300201355387"),
    ":61:2412310102C2500,00NTRFNONREF//PB24123100002",
    *pole86("152~00PRZELEW PRZYCHODZĄCY~20Wynagrodzenie grudzień~27Biuro Rachunkowe ~28u"
            "l. Długa 7 ~2900-238 Warszawa~30109010140~310000071219812874"),
    ":62F:C250102PLN3350,00",
    "-}",
    "{1:F01BANKPLPWAXXX0000000000}{2:O9400000000000BANKPLPWXXXX00000000000000000000N}{4:",
    ":20:ST250131/1",
    ":25:/PL61109010140000071219812874",
    ":28C:00002/001",
    ":60F:C250102PLN3350,00",
    ":61:250115D89,99NDDTNONREF//PB25011500003",
    *pole86("Opłata za energię elektryczną, styczeń 2025, klient nr 55512, taryfa G11"),
    ":61:250116RD89,99NDDTNONREF//PB25011600004",
    ":86:~00STORNO~20Zwrot opłaty za energię",
    ":61:250120C1200,50NTRFNONREF//PB25012000005",
    *pole86("^00PRZELEW^20Zwrot podatku PIT-37^32Urząd Skarbowy Warszawa-Ś^33ródmieście"),
    ":61:250121RC200,00NTRFNONREF//PB25012100006",
    ":86:?00KOREKTA?20Cofnięcie uznania z 20.01",
    ":62F:C250131PLN4350,50",
    ":64:C250131PLN4350,50",
    "-}",
    "{1:F01BANKPLPWAXXX0000000000}{2:O9400000000000BANKPLPWXXXX00000000000000000000N}{4:",
    ":20:ST250131/2",
    ":25:PL10105000997603123456789123",
    ":28C:00001/001",
    ":60F:D250101PLN250,00",
    ":61:250105C300,00NTRF12345//PB25010500007",
    ":86:" + PANGRAM,
    ":62F:C250131PLN50,00",
    "-}",
]
zapisz("mt940_dwa_rachunki_cp852.sta", mt940, "cp852")

# The same short statement in each encoding a bank may use.
for kodowanie, nazwa in (("utf-8", "utf8"), ("cp1250", "1250"), ("cp852", "852"), ("iso8859_2", "88592")):
    zapisz("mt940_kodowanie_%s.sta" % nazwa, [
        ":20:K1",
        ":25:/PL61109010140000071219812874",
        ":28C:1/1",
        ":60F:C250201PLN0,00",
        ":61:250203D10,00NTRFNONREF",
        ":86:~00PRZELEW~20" + PANGRAM + "~32Łódź Śródmieście",
        ":62F:D250203PLN10,00",
        "-",
    ], kodowanie, "\n")

# Two statements; the second's movements (-45,00) do not take 500,00 to 460,00.
zapisz("mt940_niezgodny.sta", [
    ":20:NZ1",
    ":25:/PL61109010140000071219812874",
    ":28C:7/1",
    ":60F:C250201PLN100,00",
    ":61:250202C400,00NTRFNONREF",
    ":86:Wpłata",
    ":62F:C250202PLN500,00",
    "-",
    ":20:NZ2",
    ":25:/PL61109010140000071219812874",
    ":28C:8/1",
    ":60F:C250202PLN500,00",
    ":61:250203D45,00NTRFNONREF",
    ":86:Zakupy",
    ":62F:C250203PLN460,00",
    "-",
])

# ---- camt.053 -------------------------------------------------------------------------------
def camt(wersja, wyciagi):
    return ['<?xml version="1.0" encoding="UTF-8"?>',
            '<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.%s">' % wersja,
            "  <BkToCstmrStmt>",
            "    <GrpHdr><MsgId>MSG-1</MsgId><CreDtTm>2025-03-01T06:00:00</CreDtTm></GrpHdr>",
            ] + wyciagi + ["  </BkToCstmrStmt>", "</Document>"]


def saldo(kod, kwota, ind, data, waluta="PLN"):
    return ("    <Bal><Tp><CdOrPrtry><Cd>%s</Cd></CdOrPrtry></Tp><Amt Ccy=\"%s\">%s</Amt>"
            "<CdtDbtInd>%s</CdtDbtInd><Dt><Dt>%s</Dt></Dt></Bal>" % (kod, waluta, kwota, ind, data))


# Version 02, two statements.  Statement 1 (PLN): 1 000.00 - 150.00 - 40.00 (a reversal) - 300.00
# (a batch of 100.00 + 120.00 + 80.00) = 510.00; the pending credit of 75.50 is not booked.
# Statement 2 (EUR): -20.00 + 120.00 = 100.00.
zapisz("camt053_v02_dwa_wyciagi.xml", camt("02", [
    "   <Stmt>",
    "    <Id>WYC-2025-02-A</Id>",
    "    <ElctrncSeqNb>2</ElctrncSeqNb>",
    "    <CreDtTm>2025-03-01T06:00:00</CreDtTm>",
    "    <Acct><Id><IBAN>PL61109010140000071219812874</IBAN></Id><Ccy>PLN</Ccy></Acct>",
    saldo("OPBD", "1000.00", "CRDT", "2025-02-01"),
    saldo("CLBD", "510.00", "CRDT", "2025-02-28"),
    "    <Ntry>",
    "      <Amt Ccy=\"PLN\">150.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts>",
    "      <BookgDt><Dt>2025-02-03</Dt></BookgDt><ValDt><Dt>2025-02-02</Dt></ValDt>",
    "      <AcctSvcrRef>REF001</AcctSvcrRef>",
    "      <BkTxCd><Prtry><Cd>PMNT</Cd></Prtry></BkTxCd>",
    "      <NtryDtls><TxDtls>",
    "        <RltdPties><Cdtr><Nm>Sklep Żabka &amp; Syn</Nm></Cdtr>",
    "          <CdtrAcct><Id><IBAN>PL27114020040000300201355387</IBAN></Id></CdtrAcct></RltdPties>",
    "        <RmtInf><Ustrd>Zakupy spożywcze</Ustrd></RmtInf>",
    "      </TxDtls></NtryDtls>",
    "    </Ntry>",
    "    <Ntry>",
    "      <Amt Ccy=\"PLN\">75.50</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>PDNG</Sts>",
    "      <BookgDt><Dt>2025-02-27</Dt></BookgDt>",
    "      <AcctSvcrRef>REF002</AcctSvcrRef>",
    "      <NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Jan Kowalski</Nm></Dbtr></RltdPties>",
    "        <RmtInf><Ustrd>Zwrot za bilety</Ustrd></RmtInf></TxDtls></NtryDtls>",
    "    </Ntry>",
    "    <Ntry>",
    "      <Amt Ccy=\"PLN\">40.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><RvslInd>true</RvslInd><Sts>BOOK</Sts>",
    "      <BookgDt><DtTm>2025-02-10T09:30:00+01:00</DtTm></BookgDt><ValDt><Dt>2025-02-10</Dt></ValDt>",
    "      <AcctSvcrRef>REF003</AcctSvcrRef>",
    "      <AddtlNtryInf>Storno uznania z 07.02.2025</AddtlNtryInf>",
    "    </Ntry>",
    "    <Ntry>",
    "      <Amt Ccy=\"PLN\">300.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts>",
    "      <BookgDt><Dt>2025-02-15</Dt></BookgDt><ValDt><Dt>2025-02-15</Dt></ValDt>",
    "      <AcctSvcrRef>REF004</AcctSvcrRef>",
    "      <NtryDtls>",
    "        <Btch><NbOfTxs>3</NbOfTxs></Btch>",
    "        <TxDtls><AmtDtls><TxAmt><Amt Ccy=\"PLN\">100.00</Amt></TxAmt></AmtDtls>",
    "          <RltdPties><Cdtr><Nm>Anna Nowak</Nm></Cdtr></RltdPties><RmtInf><Ustrd>Korepetycje</Ustrd></RmtInf></TxDtls>",
    "        <TxDtls><AmtDtls><TxAmt><Amt Ccy=\"PLN\">120.00</Amt></TxAmt></AmtDtls>",
    "          <RltdPties><Cdtr><Nm>Przedszkole Słoneczko</Nm></Cdtr></RltdPties><RmtInf><Ustrd>Czesne</Ustrd><Ustrd>luty</Ustrd></RmtInf></TxDtls>",
    "        <TxDtls><AmtDtls><TxAmt><Amt Ccy=\"PLN\">80.00</Amt></TxAmt></AmtDtls>",
    "          <Refs><AcctSvcrRef>REF004-C</AcctSvcrRef></Refs>",
    "          <RltdPties><Cdtr><Nm>Klub Sportowy</Nm></Cdtr></RltdPties><RmtInf><Ustrd>Składka</Ustrd></RmtInf></TxDtls>",
    "      </NtryDtls>",
    "    </Ntry>",
    "   </Stmt>",
    "   <Stmt>",
    "    <Id>WYC-2025-02-B</Id>",
    "    <Acct><Id><Othr><Id>00012345</Id></Othr></Id><Ccy>EUR</Ccy></Acct>",
    saldo("OPBD", "20.00", "DBIT", "2025-02-01", "EUR"),
    saldo("CLBD", "100.00", "CRDT", "2025-02-28", "EUR"),
    "    <Ntry>",
    "      <Amt Ccy=\"EUR\">120.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>",
    "      <BookgDt><Dt>2025-02-10</Dt></BookgDt>",
    "      <NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Pracodawca GmbH</Nm></Dbtr>",
    "        <DbtrAcct><Id><IBAN>DE89370400440532013000</IBAN></Id></DbtrAcct></RltdPties>",
    "        <RmtInf><Ustrd>Wynagrodzenie</Ustrd><Ustrd>luty 2025</Ustrd></RmtInf></TxDtls></NtryDtls>",
    "    </Ntry>",
    "   </Stmt>",
]))

# Version 08: the status and the party's name one element deeper.  0.00 - 12.34 + 1 000.00 =
# 987.66.
zapisz("camt053_v08.xml", camt("08", [
    "   <Stmt>",
    "    <Id>V8-1</Id>",
    "    <Acct><Id><IBAN>PL61109010140000071219812874</IBAN></Id></Acct>",
    saldo("OPBD", "0.00", "CRDT", "2025-03-01"),
    saldo("CLBD", "987.66", "CRDT", "2025-03-31"),
    "    <Ntry><Amt Ccy=\"PLN\">12.34</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>",
    "      <BookgDt><Dt>2025-03-04</Dt></BookgDt><AcctSvcrRef>V8A</AcctSvcrRef>",
    "      <NtryDtls><TxDtls><RltdPties><Cdtr><Pty><Nm>Apteka Pod Lipą</Nm></Pty></Cdtr></RltdPties>",
    "        <RmtInf><Ustrd>Leki</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>",
    "    <Ntry><Amt Ccy=\"PLN\">1000.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>",
    "      <BookgDt><Dt>2025-03-10</Dt></BookgDt><AcctSvcrRef>V8B</AcctSvcrRef>",
    "      <NtryDtls><TxDtls><RltdPties><Dbtr><Pty><Nm>ZUS</Nm></Pty></Dbtr></RltdPties>",
    "        <RmtInf><Ustrd>Świadczenie</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>",
    "   </Stmt>",
]))

# The closing balance says 600.00 where 1 000.00 - 150.00 gives 850.00.
zapisz("camt053_niezgodny.xml", camt("04", [
    "   <Stmt>",
    "    <Id>ZLY-1</Id>",
    "    <Acct><Id><IBAN>PL61109010140000071219812874</IBAN></Id></Acct>",
    saldo("OPBD", "1000.00", "CRDT", "2025-02-01"),
    saldo("CLBD", "600.00", "CRDT", "2025-02-28"),
    "    <Ntry><Amt Ccy=\"PLN\">150.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts>",
    "      <BookgDt><Dt>2025-02-03</Dt></BookgDt></Ntry>",
    "   </Stmt>",
]))

# An entity bomb behind a DOCTYPE: a reader that expanded it would need gigabytes.
bomba = ['<?xml version="1.0" encoding="UTF-8"?>', "<!DOCTYPE Document [", '  <!ENTITY a0 "hahahahahahahahahaha">']
for i in range(1, 10):
    bomba.append('  <!ENTITY a%d "%s">' % (i, ("&a%d;" % (i - 1)) * 10))
bomba += ["]>",
          '<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.02"><BkToCstmrStmt><Stmt><Id>&a9;</Id>'
          "</Stmt></BkToCstmrStmt></Document>"]
zapisz("camt053_bomba_encji.xml", bomba)

# ---- QIF ------------------------------------------------------------------------------------
# Two accounts.  "Konto osobiste": -1 234.56 + 3 500.00 - 200.00 (to the cash) - 150.00 (split
# into 100.00 food, 30.00 household, 20.00 to the cash) = 1 915.44.  "Gotówka": +200.00 (from the
# account) - 12.50 = 187.50.  Dates month first, as 1/15'25 shows.
zapisz("qif_konta_podzialy.qif", [
    "!Type:Cat",
    "NJedzenie",
    "E",
    "^",
    "NDom:Czynsz",
    "E",
    "^",
    "!Option:AutoSwitch",
    "!Account",
    "NKonto osobiste",
    "TBank",
    "^",
    "NGotówka",
    "TCash",
    "^",
    "!Clear:AutoSwitch",
    "!Account",
    "NKonto osobiste",
    "TBank",
    "^",
    "!Type:Bank",
    "D1/02'25",
    "T-1,234.56",
    "PSpółdzielnia Mieszkaniowa",
    "MOpłata za styczeń",
    "LDom:Czynsz",
    "^",
    "D1/15'25",
    "U3,500.00",
    "T3,500.00",
    "CX",
    "PFirma Krzak",
    "LWynagrodzenie",
    "^",
    "D1/20'25",
    "T-200.00",
    "MWypłata z bankomatu",
    "L[Gotówka]",
    "^",
    "D1/25'25",
    "T-150.00",
    "PSupermarket",
    "MZakupy",
    "LJedzenie",
    "SJedzenie",
    "Echleb i mleko",
    "$-100.00",
    "SDom:Chemia/Wakacje",
    "$-30.00",
    "S[Gotówka]",
    "Ecashback",
    "$-20.00",
    "^",
    "!Account",
    "NGotówka",
    "TCash",
    "^",
    "!Type:Cash",
    "D1/20'25",
    "T200.00",
    "L[Konto osobiste]",
    "^",
    "D1/26'25",
    "T-12.50",
    "PPiekarnia",
    "LJedzenie:Pieczywo",
    "^",
])

# Dates that read both ways; nothing in the file tells the order.
zapisz("qif_daty_niepewne.qif", [
    "!Type:Bank",
    "D01/02/2025",
    "T-10.00",
    "^",
    "D03/04/2025",
    "T-20.00",
    "^",
    "D2025-05-06",
    "T-30.00",
    "^",
    "D07/07/2025",
    "T-40.00",
    "^",
], koniec="\n")

# ---- OFX ------------------------------------------------------------------------------------
# 1.x SGML in windows-1250: leaf elements never closed, a date with its time zone.
# 2 500.00 - 120.45 - 39.99 = 2 339.56 (no opening balance: LEDGERBAL is only reported).
zapisz("ofx1_1250.ofx", [
    "OFXHEADER:100",
    "DATA:OFXSGML",
    "VERSION:102",
    "SECURITY:NONE",
    "ENCODING:USASCII",
    "CHARSET:1250",
    "COMPRESSION:NONE",
    "OLDFILEUID:NONE",
    "NEWFILEUID:NONE",
    "",
    "<OFX>",
    "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20250301<LANGUAGE>POL</SONRS></SIGNONMSGSRSV1>",
    "<BANKMSGSRSV1>",
    "<STMTTRNRS>",
    "<TRNUID>1",
    "<STATUS><CODE>0<SEVERITY>INFO</STATUS>",
    "<STMTRS>",
    "<CURDEF>PLN",
    "<BANKACCTFROM>",
    "<BANKID>10901014",
    "<ACCTID>PL61109010140000071219812874",
    "<ACCTTYPE>CHECKING",
    "</BANKACCTFROM>",
    "<BANKTRANLIST>",
    "<DTSTART>20250201",
    "<DTEND>20250228",
    "<STMTTRN>",
    "<TRNTYPE>CREDIT",
    "<DTPOSTED>20250203120000.000[-5:EST]",
    "<TRNAMT>2500.00",
    "<FITID>2025020300001",
    "<NAME>Zakład Pracy Łódź",
    "<MEMO>Wynagrodzenie za styczeń",
    "</STMTTRN>",
    "<STMTTRN>",
    "<TRNTYPE>DEBIT",
    "<DTPOSTED>20250210",
    "<TRNAMT>-120.45",
    "<FITID>2025021000002",
    "<NAME>Sklep Dom &amp; Ogród",
    "<MEMO>Zażółć gęślą jaźń",
    "</STMTTRN>",
    "<STMTTRN><TRNTYPE>POS<DTPOSTED>20250228235959[+1:CET]<TRNAMT>-39,99<FITID>2025022800003<NAME>Kino Światowid</STMTTRN>",
    "</BANKTRANLIST>",
    "<LEDGERBAL>",
    "<BALAMT>3339.56",
    "<DTASOF>20250228",
    "</LEDGERBAL>",
    "</STMTRS>",
    "</STMTTRNRS>",
    "</BANKMSGSRSV1>",
    "</OFX>",
], "cp1250")

# 2.x XML: a bank statement and a card statement.  Bank: +1 000.00 - 250.00; card: -75.30 - 24.70.
zapisz("ofx2_dwa_rachunki.ofx", [
    '<?xml version="1.0" encoding="UTF-8" standalone="no"?>',
    '<?OFX OFXHEADER="200" VERSION="220" SECURITY="NONE" OLDFILEUID="NONE" NEWFILEUID="NONE"?>',
    "<OFX>",
    "  <SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>"
    "<DTSERVER>20250301</DTSERVER><LANGUAGE>POL</LANGUAGE></SONRS></SIGNONMSGSRSV1>",
    "  <BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>",
    "    <STMTRS>",
    "      <CURDEF>PLN</CURDEF>",
    "      <BANKACCTFROM><BANKID>10501234</BANKID><ACCTID>PL10105000997603123456789123</ACCTID>"
    "<ACCTTYPE>SAVINGS</ACCTTYPE></BANKACCTFROM>",
    "      <BANKTRANLIST><DTSTART>20250301</DTSTART><DTEND>20250331</DTEND>",
    "        <STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20250305000000.000[+1:CET]</DTPOSTED>"
    "<TRNAMT>1000.00</TRNAMT><FITID>B-1</FITID><NAME>Jan Kowalski</NAME><MEMO>Zwrot pożyczki</MEMO></STMTTRN>",
    "        <STMTTRN><TRNTYPE>XFER</TRNTYPE><DTPOSTED>20250306</DTPOSTED><TRNAMT>-250.00</TRNAMT>"
    "<FITID>B-2</FITID><NAME>Lokata</NAME><MEMO></MEMO>"
    "<BANKACCTTO><BANKID>10501234</BANKID><ACCTID>PL83101010230000261395100000</ACCTID><ACCTTYPE>SAVINGS</ACCTTYPE></BANKACCTTO>"
    "</STMTTRN>",
    "      </BANKTRANLIST>",
    "      <LEDGERBAL><BALAMT>5750.00</BALAMT><DTASOF>20250331</DTASOF></LEDGERBAL>",
    "    </STMTRS>",
    "  </STMTTRNRS></BANKMSGSRSV1>",
    "  <CREDITCARDMSGSRSV1><CCSTMTTRNRS><TRNUID>2</TRNUID><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>",
    "    <CCSTMTRS>",
    "      <CURDEF>PLN</CURDEF>",
    "      <CCACCTFROM><ACCTID>4111********1111</ACCTID></CCACCTFROM>",
    "      <BANKTRANLIST><DTSTART>20250301</DTSTART><DTEND>20250331</DTEND>",
    "        <STMTTRN><TRNTYPE>POS</TRNTYPE><DTPOSTED>20250311</DTPOSTED><TRNAMT>-75.30</TRNAMT>"
    "<FITID>K-1</FITID><NAME>Stacja Paliw</NAME></STMTTRN>",
    "        <STMTTRN><TRNTYPE>POS</TRNTYPE><DTPOSTED>20250312</DTPOSTED><TRNAMT>-24.70</TRNAMT>"
    "<FITID>K-2</FITID><PAYEE><NAME>Księgarnia</NAME><ADDR1>ul. Krótka 1</ADDR1></PAYEE>"
    "<CURRENCY><CURRATE>4.30</CURRATE><CURSYM>EUR</CURSYM></CURRENCY></STMTTRN>",
    "      </BANKTRANLIST>",
    "      <LEDGERBAL><BALAMT>-100.00</BALAMT><DTASOF>20250331</DTASOF></LEDGERBAL>",
    "    </CCSTMTRS>",
    "  </CCSTMTTRNRS></CREDITCARDMSGSRSV1>",
    "</OFX>",
], koniec="\n")
