// Unit OFXReader: a bank statement in OFX (Open Financial Exchange), the SGML
// form of 1.x or the XML form of 2.x, read for the bank reconciliation. The
// file is read as a tree of elements, not line by line: an element may close
// or not (SGML leaves need no end tag), stand alone on its line or share it,
// and tags match in any letter case. What cannot be read whole is refused.
#pragma once

#include <Currency.h>
#include <System.h>
#include <uAppCoreExcecoes.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A statement the reader refuses; the message names the line and the field
// (and the file, when read from one).
QD_DECLARE_EXCEPTION(EArquivoOFX, uAppCore::EValidationError)

// One statement line (<STMTTRN>). A field whose element is absent keeps its
// initial value: empty text, 0 or the date 0.
struct TOFXItem {
    Currency Value;           // TRNAMT, negative for debits as the bank writes it
    QString ID;               // FITID, the bank's transaction id
    QString Document;         // REFNUM
    QString Description;      // MEMO (NAME when the bank writes no MEMO)
    QString MovType;          // TRNTYPE, as written
    TDateTime MovDate;        // DTPOSTED, the date part as the bank wrote it
    QString CheckNumber;      // CHECKNUM
    // How many earlier lines of the statement the bank wrote alike (the same
    // FITID, or without one the same date, amount and memo): 0 for the
    // first, so two equal fees of a day are told apart.
    int Repeticao = 0;
};

class TOFXData {
public:
    int Count() const { return int(Items.size()); }
    const TOFXItem& Get(int Index) const { return Items.at(Index); }
    TOFXItem& NewItem() { return Items.emplace_back(); }

    QList<TOFXItem> Items;    // in file order; statements of several accounts are collected in one list
    Currency InitialBalance;  // FinalBalance minus the sum of all item values
    int BankID = 0;           // BANKID as an integer, 0 when it is not a number
    QString AccountID;        // ACCTID
    QString AccountType;      // ACCTTYPE
    // The ledger balance (LEDGERBAL); the available balance (AVAILBAL) only
    // when the bank sends no ledger balance, since blocked funds make it
    // differ from the book balance the items add up to.
    Currency FinalBalance;
    TDateTime DateStart;      // DTSTART of the transaction list
    TDateTime DateEnd;        // DTEND
};

class TOFXReader {
public:
    // A missing or unreadable file is refused too: an empty statement would
    // read as "nothing moved". So is a file without a statement of an
    // account, or a statement without its transaction list (an empty list is
    // fine), dates before 1997 or after the end of next year, and elements
    // nested more than 32 deep.
    static std::unique_ptr<TOFXData> ReadFile(const QString& FileName);
    // The file's bytes; the header's ENCODING/CHARSET (or the XML declaration)
    // says UTF-8 or Windows-1252.
    static std::unique_ptr<TOFXData> Read(const QByteArray& Conteudo);

    // "-12.5", "1,234.56", "1.234,56", "-50,00": a single separator is the
    // decimal one (OFX allows "." and ","); with both, the last one is; groups
    // of three digits between the others. At most four decimals (Currency).
    // False for anything else.
    static bool LerValor(const QString& Texto, Currency& Valor);
    // "YYYYMMDD" with an optional time, fraction and bracketed zone
    // ("20250131120000[-3:BRT]"); the date as written, the zone not applied.
    static bool LerData(const QString& Texto, TDateTime& Data);
};
