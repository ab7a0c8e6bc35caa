// Unit uLeituraArqRetorno: a bank's CNAB return file read through the boleto
// library and applied to the current company's receivables. The bank is the
// one the file's header names (CNAB 240 positions 1-3, CNAB 400 positions
// 77-79); the file must belong to one of the company's collection agents of
// that bank (branch, account and agreement as the header gives them) and to
// the company's tax number, or it is refused before anything is written.
// Every title paid in the file settles its receivable: the customer's
// account debited with the principal, the chosen company account credited
// with it, interest credited, discount, abatement and the bank's fee debited,
// so that the company account moves by what the bank credits. All of a file
// goes in one transaction of its own and is recorded (ARQUIVOS_RETORNO), so
// the same file, or the same title and occurrence in another file, never
// settles anything again.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// What the header of a return names of its assignor; empty when the bank's
// layout does not carry it.
struct TCedenteRetorno {
    QString Agencia, Conta, ContaDigito, Convenio;
    QString Codigo;   // the file's beneficiary code, where its bank gives one apart from the account
};

class TLeituraArqRetorno {
public:
    // The company's own accounts, neither a group nor a customer's or
    // supplier's: the accounts a return may be credited to (its banks and
    // cash, whichever kind they keep).
    struct TConta {
        int Id = 0;
        QString Nome, Numero;
        Currency Saldo;
    };
    static QList<TConta> ContasEmpresa();

    // The three-digit bank code of a return's first line; empty when the line
    // is neither 240 nor 400 characters long.
    static QString CodigoBanco(const QByteArray& Arquivo);
    // True when the file names the agent's account or agreement and no
    // branch or agreement of another (numbers compared without leading zeros;
    // the file's account may carry its digit). A branch or agreement one side
    // leaves empty or zero is not compared; an account or agreement named by
    // neither side matches nothing.
    static bool CedenteConfere(const TCedenteRetorno& Arquivo, const TCedenteRetorno& Agente);
    // True when a line's own number can be a title's: digits only, within
    // the integer the titles keep it as.
    static bool NossoNumeroDeTitulo(const QString& NossoNumero);

    // Reads Arquivo and settles what it reports as paid, crediting the company
    // account Conta; returns how many titles were settled. Each line of the
    // reading log goes to OnLog as it is written. ESecurityError naming the
    // option without the right of "LEITURA_ARQ_RET", a missing file, a file
    // read before, a file of another bank, agent or company and the boleto
    // library's refusals raise before anything is written; any error after
    // that undoes the whole file.
    int Ler(const QString& Arquivo, int Conta);

    std::function<void(const QString&)> OnLog;

private:
    void Log(const QString& Linha) const {
        if (OnLog) OnLog(Linha);
    }
};
