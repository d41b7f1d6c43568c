#!/usr/bin/env python3
"""Writes the sample bank statements of the import tests (invented people, accounts and amounts).

Each file is written in the encoding, separator and line ends its bank uses, with the traps real
statements hold: a preamble before the header, quoted separators, doubled quotes, no-break
spaces in amounts, a currency suffix, rows without an amount, a date that does not exist, two
identical purchases on one day, a foreign-currency payment, trailing separators and empty lines.
Run it again only to change the samples; the golden previews next to them must follow.
"""
import os

TU = os.path.dirname(os.path.abspath(__file__))
NBSP = "\u00a0"


def zapisz(nazwa, tekst, kodowanie, bom=False):
    dane = tekst.encode(kodowanie)
    if bom:
        dane = b"\xef\xbb\xbf" + dane
    with open(os.path.join(TU, nazwa), "wb") as f:
        f.write(dane)


# mBank, "Lista operacji": windows-1250, ";" with a trailing one, CR LF, a preamble, two accounts.
mbank = "\r\n".join([
    "mBank S.A. Bankowość Detaliczna;",
    "Skrytka Pocztowa 2108;",
    "90-959 Łódź 2;",
    "",
    "#Klient;",
    "ZOFIA WIŚNIEWSKA-ŁUCZAK;",
    "",
    "Lista operacji;",
    "#Za okres:;",
    "01.03.2024;31.03.2024;",
    "",
    "#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;",
    "2024-03-01;\"PRZELEW PRZYCHODZĄCY WYNAGRODZENIE ZA LUTY; PREMIA\";eKonto osobiste 1140 3001;Wpływy;6" + NBSP + "250,00 PLN;8" + NBSP + "120,45 PLN;",
    "2024-03-02;\"ZAKUP PRZY UŻYCIU KARTY BIEDRONKA 3321 WARSZAWA\";eKonto osobiste 1140 3001;Żywność i chemia domowa;-87,43 PLN;8" + NBSP + "033,02 PLN;",
    "2024-03-04;\"ŻABKA Z4521 K.1 WARSZAWA\";eKonto osobiste 1140 3001;Żywność i chemia domowa;-8,99 PLN;8" + NBSP + "024,03 PLN;",
    "2024-03-04;\"ŻABKA Z4521 K.1 WARSZAWA\";eKonto osobiste 1140 3001;Żywność i chemia domowa;-8,99 PLN;8" + NBSP + "015,04 PLN;",
    "2024-03-05;\"PRZELEW WYCHODZĄCY \"\"Spółdzielnia Lipowa\"\" CZYNSZ; MARZEC\";eKonto osobiste 1140 3001;Opłaty;-1" + NBSP + "250,00 PLN;6" + NBSP + "765,04 PLN;",
    "2024-03-06;\"ORLEN STACJA NR 412 PIASECZNO\";Karta kredytowa 4455 7788;Paliwo;-245,10 PLN;-245,10 PLN;",
    "2024-03-07;\"BLOKADA ŚRODKÓW ALLEGRO\";eKonto osobiste 1140 3001;Zakupy;;6" + NBSP + "765,04 PLN;",
    "2024-02-30;\"OPŁATA ZA KARTĘ\";eKonto osobiste 1140 3001;Opłaty;-7,00 PLN;6" + NBSP + "758,04 PLN;",
    "2024-03-08;\"ZWROT ZA BILET PKP\";Karta kredytowa 4455 7788;Podróże;32,50 PLN;-212,60 PLN;",
    "",
    ";;;#Saldo końcowe;6" + NBSP + "545,44 PLN;",
    "",
    "",
]) 
zapisz("mbank_lista_operacji.csv", mbank, "cp1250")

# PKO BP, "Historia rachunku": UTF-8 with a byte-order mark, "," with every field quoted, the
# description going on in unnamed cells, LF line ends.
pko = "\n".join([
    '"Data operacji","Data waluty","Typ transakcji","Kwota","Waluta","Saldo po transakcji","Opis transakcji","","","",""',
    '"2024-04-02","2024-04-02","Przelew na konto","+4800.00","PLN","+5312.40","Rachunek nadawcy: 12 1020 0000 1111","Nazwa nadawcy: FIRMA KRZEMIEŃ SP. Z O.O.","Tytuł: Wynagrodzenie 03/2024","",""',
    '"2024-04-03","2024-04-02","Płatność kartą","-56.78","PLN","+5255.62","Tytuł: 000498849 74230784093","Lokalizacja: Adres: LIDL GRÓJECKA Miasto: WARSZAWA Kraj: POLSKA","","",""',
    '"2024-04-05","2024-04-05","Zlecenie stałe","-1 250.00","PLN","+4005.62","Rachunek odbiorcy: 33 1240 2222","Nazwa odbiorcy: Spółdzielnia Lipowa","Tytuł: Czynsz, kwiecień","",""',
    '"2024-04-06","2024-04-04","Płatność kartą","-43.21","PLN","+3962.41","Tytuł: 000498849 74230784111","Lokalizacja: Adres: BOOKING.COM Miasto: AMSTERDAM Kraj: HOLANDIA","Kwota oryginalna: 10.00 EUR","Kurs: 4.3210",""',
    '"2024-04-08","2024-04-08","Płatność web - kod mobilny","-129.99","PLN","+3832.42","Tytuł: Zakup ""Pan Tadeusz"" wyd. II","Numer telefonu: 48 600 100 200","Lokalizacja: Adres: www.ksiegarnia.example","",""',
    '"2024-04-09","2024-04-09","Opłata","0.00","PLN","+3832.42","Tytuł: Opłata za przelew natychmiastowy - zwolniona","","","",""',
    '"2024-04-10","2024-04-10","Przelew z rachunku","-300.00","PLN","+3532.42","Rachunek odbiorcy: 55 1140 0000 2222","Nazwa odbiorcy: Jan Wiśniewski","Tytuł: zwrot za obiady","",""',
    "",
])
zapisz("pko_historia_rachunku.csv", pko, "utf-8", bom=True)

# ING, "Lista transakcji": windows-1250, ";", CR LF, a long preamble, a pending card payment
# (amount only in the blocked-amount column), a foreign-currency payment, a summary after.
ing_naglowek = ("Data transakcji;Data księgowania;Dane kontrahenta;Tytuł;Nr rachunku;Nazwa banku;Szczegóły;Nr transakcji;"
                "Kwota transakcji (waluta rachunku);Waluta;Kwota blokady/zwolnienie blokady;Waluta;Kwota płatności w walucie;"
                "Waluta;Konto;Saldo po transakcji;Waluta")


def ing(data, ksieg, kontrahent, tytul, nr, bank, szcz, nrt, kwota, kblok, kwal, wal, saldo):
    return ";".join([data, ksieg, kontrahent, tytul, nr, bank, szcz, nrt, kwota, "PLN" if kwota else "",
                     kblok, "PLN" if kblok else "", kwal, wal, "Konto Direct", saldo, "PLN" if saldo else ""])


ing_tekst = "\r\n".join([
    '"Lista transakcji"',
    '"Dokument nr 0123456/2024"',
    '"Wygenerowany dnia: 2024-05-31, 18:02"',
    '',
    '"Dane Użytkownika:"',
    '"Piotr Żółtowski"',
    '"ul. Kościuszki 5 m. 3, 30-105 Kraków"',
    '',
    '"Dane dotyczące rachunków:"',
    '"Konto Direct","22 1050 0000 0000 0000 1234 5678"',
    '',
    ing_naglowek,
    ing("2024-05-02", "2024-05-02", "PRACODAWCA S.A.  UL. DŁUGA 1 KRAKÓW", '"Wynagrodzenie; maj 2024"', "'11 1050 0000 9999'", "ING Bank Śląski S.A.", "", "'202405020001'", "5430,00", "", "", "", "6102,15"),
    ing("2024-05-03", "2024-05-04", "KAUFLAND KRAKÓW", "Płatność kartą 03.05.2024 Nr karty 4246xx1234", "", "", "", "'202405040002'", "-212,37", "", "", "", "5889,78"),
    ing("2024-05-06", "2024-05-06", "ORANGE POLSKA S.A.", "Faktura 04/2024/ABC", "'33 1140 1111'", "mBank", "", "'202405060003'", "-65,00", "", "", "", "5824,78"),
    ing("2024-05-07", "2024-05-08", "SPOTIFY STOCKHOLM", "Płatność kartą 07.05.2024 Nr karty 4246xx1234", "", "", "", "'202405080004'", "-23,99", "", "-5,49", "EUR", "5800,79"),
    ing("2024-05-09", "", "ALLEGRO.PL POZNAŃ", "Płatność kartą 09.05.2024 Nr karty 4246xx1234", "", "", "", "", "", "-149,00", "", "", ""),
    ing("2024-05-10", "2024-05-10", "ZOFIA ŻÓŁTOWSKA", '"zwrot za prezent ""dla mamy"""', "'44 1020 2222'", "PKO BP", "", "'202405100005'", "150,00", "", "", "", "5950,79"),
    ing("2024-05-12", "2024-05-13", "APTEKA POD ORŁEM KRAKÓW", "Płatność kartą 12.05.2024 Nr karty 4246xx1234", "", "", "", "'202405130006'", "-1" + NBSP + "034,50", "", "", "", "4916,29"),
    '',
    '"Saldo końcowe";"4916,29";"PLN"',
    '',
])
zapisz("ing_lista_transakcji.csv", ing_tekst, "cp1250")

# Millennium, "Historia transakcji": UTF-8 without a mark, ",", LF, dates written day first,
# debits (written negative) and credits in two columns, a category-like comma inside quotes.
mil = "\n".join([
    "Numer rachunku/karty,Data transakcji,Data rozliczenia,Rodzaj transakcji,Na konto/Z konta,Odbiorca/Zleceniodawca,Opis,Obciążenia,Uznania,Saldo,Waluta",
    'PL61 1160 2202 0000 0003 3445 5667,03-06-2024,03-06-2024,PRZELEW PRZYCHODZĄCY,PL12 1090 1111,Grażyna Nowak-Śliwińska,"Wynagrodzenie, czerwiec",,3900.00,4410.77,PLN',
    "PL61 1160 2202 0000 0003 3445 5667,04-06-2024,05-06-2024,TRANSAKCJA KARTĄ PŁATNICZĄ,,CARREFOUR ŁÓDŹ,Zakupy spożywcze,-143.80,,4266.97,PLN",
    "PL61 1160 2202 0000 0003 3445 5667,05-06-2024,05-06-2024,OPŁATA,,,Opłata za kartę,-9.00,,4257.97,PLN",
    'PL61 1160 2202 0000 0003 3445 5667,07-06-2024,07-06-2024,PRZELEW WYCHODZĄCY,PL33 1240 2222,"Wspólnota ""Pod Lipami""",Zaliczka na media,-412.55,,3845.42,PLN',
    "PL61 1160 2202 0000 0003 3445 5667,10-06-2024,10-06-2024,TRANSAKCJA KARTĄ PŁATNICZĄ,,ROSSMANN ŁÓDŹ,Drogeria,-58.47,,3786.95,PLN",
    "PL61 1160 2202 0000 0003 3445 5667,12-06-2024,12-06-2024,ZWROT,,CARREFOUR ŁÓDŹ,Zwrot towaru,,21.99,3808.94,PLN",
    "PL61 1160 2202 0000 0003 3445 5667,14-06-2024,,BLOKADA,,MEDIA EXPERT,Transakcja oczekująca,,,3808.94,PLN",
    "",
    "",
])
zapisz("millennium_historia_transakcji.csv", mil, "utf-8")
