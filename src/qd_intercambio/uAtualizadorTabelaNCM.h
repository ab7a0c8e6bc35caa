// Unit uAtualizadorTabelaNCM: the update of the NCM table from the public
// nomenclature of the foreign-trade single portal (GET
// "/nomenclatura/download/json" under the classification API, whose address is
// the station setting "TabelaNCM.Endereco"). Every run downloads the table
// again and keeps the document as "tabela_ncm.json" in the program's folder;
// that copy is read only when the portal cannot be reached, and the run then
// says so with the copy's date. A document that can't be read whole is
// refused before anything is written; the codes are merged in one transaction.
#pragma once

#include <dmConnection.h>
#include <uRestJsonClient.h>

#include <QByteArray>
#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>

struct TNomenclaturaNCM {
    QString Codigo;     // as the portal writes it ("0101.21.00", "01")
    QString Descricao;
    QDate Inicio, Fim;  // invalid when the document leaves them empty
};

// The elements of "Nomenclaturas", in order. Anything else than the expected
// shape (not JSON, no such array, an element that is not an object, a member
// that is not a text, a date that is not "dd/mm/yyyy") raises
// uAppCore::EValidationError naming the element's position and the member.
QList<TNomenclaturaNCM> LerNomenclaturasNCM(const QJsonValue& Documento);
QList<TNomenclaturaNCM> LerNomenclaturasNCM(const QByteArray& Json);

class TAtualizadorTabelaNCM {
public:
    static QString EnderecoPadrao() { return QStringLiteral("https://portalunico.siscomex.gov.br/classif/api/publico"); }
    static QString ChaveEndereco() { return QStringLiteral("TabelaNCM.Endereco"); }
    static QString NomeCopiaLocal() { return QStringLiteral("tabela_ncm.json"); }
    // Where the copy goes when no folder is given; empty: the program's folder.
    static QString PastaPadrao;

    // Writes through Sessao (its transaction started here with its current
    // parameters). Without Cliente, one on the station's setting; without
    // Pasta, the program's folder.
    explicit TAtualizadorTabelaNCM(IConnectionSessionPtr Sessao, IRestJsonServerClientPtr Cliente = nullptr,
                                   const QString& Pasta = {});

    // The company's PIS and COFINS rates given to new codes (the company
    // settings' when not set).
    void SetPercentuais(double PIS, double COFINS);

    // Downloads, reads and merges the table; commits, or rolls back and
    // raises. Returns the codes written.
    int Atualizar();
    // The document: the portal's, saved as the local copy (not indented); the
    // local copy only when the portal cannot be reached (Aviso then says
    // which copy was used), else the failure is raised.
    QJsonValue CarregarTabela();
    // Empty unless the last CarregarTabela fell back on the local copy.
    QString Aviso() const { return FAviso; }
    QString CopiaLocal() const;

    // Keeps only the digits of an NCM code; empty unless exactly eight.
    static QString CodigoDe(const QString& Codigo);

private:
    IConnectionSessionPtr FSessao;
    IRestJsonServerClientPtr FCliente;
    QString FPasta;
    bool FPercentuaisDados = false;
    double FPIS = 0, FCOFINS = 0;
    QString FAviso;
};
