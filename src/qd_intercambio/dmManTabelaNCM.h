// Unit dmManTabelaNCM: what the NCM table screen works on. The rows chosen
// by the filters sit in a client dataset with cached changes; the field rules
// run as values are set (in the grid, by the CEST file, by the copy to every
// row); saving writes every pending change in one transaction of the model's
// own, and a refused row takes the whole save back with the changes still
// pending. Questions go back to the screen through Perguntar.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmConnection.h>

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// One filter of the screen: off unless Ativo. Operador is "=", ">", "<", ">=",
// "<=", "<>" or "Entre" (Valor2 the upper end); the situation filters take
// "=" and "<>" only.
struct TFiltroNCM {
    bool Ativo = false;
    QString Operador = QStringLiteral("=");
    QVariant Valor, Valor2;
};

struct TFiltrosNCM {
    enum TCampoTexto { ctCodigo, ctDescricao, ctCEST };
    TCampoTexto CampoTexto = ctCodigo;
    QString Texto;  // upper-cased, "%" appended unless it has one
    TFiltroNCM CSTPisEntrada, CSTPisSaida, CSTCofinsEntrada, CSTCofinsSaida;
    TFiltroNCM NatReceitaPis, NatReceitaCofins;  // compared as text
    TFiltroNCM PercPis, PercCofins, PercFCP, PercMVA, PercIPI;  // compared as numbers
    enum TCEST { cestTodos, cestVazio, cestPreenchido };
    TCEST CEST = cestTodos;
    enum TStatus { stTodos, stOficial, stUsuario };
    TStatus Status = stTodos;
    bool ApenasLigadosProdutos = false;
};

// The conditions joined by "and", every value a parameter (":f1", ":f2", ...),
// every column qualified by the NCM table's alias "t": the product table has a
// "cest" of its own.
struct TFiltroSQL {
    QString Condicao;  // empty: no filter
    QList<QPair<QString, QVariant>> Parametros;
};
TFiltroSQL MontarFiltroNCM(const TFiltrosNCM& Filtros);

class TManTabelaNCMModel : public QObject {
    Q_OBJECT
public:
    // On its own session ("read_committed", "rec_version", "nowait"); opens
    // the grid empty and reads the accepted situation codes.
    explicit TManTabelaNCMModel(QObject* Owner = nullptr);
    ~TManTabelaNCMModel() override;

    TClientDataSet& Dados() { return cdsDados; }

    // The output codes ("01".."49" and "99") and the input ones (above
    // "49") of cst_pis_cofins, each list comma-joined in code order.
    QString CSTsSaida() const { return FCSTsSaida; }
    QString CSTsEntrada() const { return FCSTsEntrada; }
    void ListarCSTsAceitos();
    // The accepted codes of one side with their descriptions, for the look-ups.
    QList<QPair<QString, QString>> Situacoes(bool Entrada) const;

    // Reopens the rows (pending changes go); with ApenasLigadosProdutos an
    // NCM appears once per product of the current company that uses it.
    void Pesquisar(const TFiltrosNCM& Filtros);
    bool TemAlteracoes() const;
    // Applies every pending change and commits; a refused row rolls all of it
    // back, keeps every change pending and raises its message.
    void Salvar();

    // The current row's value of Campo into every row, through the rules.
    void CopiarValorParaTodos(const QString& Campo);

    // The grid's columns in their order: field name and label.
    static const QList<QPair<QString, QString>>& Colunas();

    // The question of the output-situation rule: true is yes. Unset, no.
    std::function<bool(const QString& Texto, const QString& Titulo)> Perguntar;

    // Field rules, raising uAppCore::EValidationError.
    static void ValidarCEST(const QString& Valor);
    void ValidarCSTEntrada(const QString& Valor) const;
    void ValidarCSTSaida(const QString& Valor) const;

private:
    void DadosAfterOpen();
    void CSTSaidaValidate(TField& Campo, const QString& Natureza, const char* Tributo);
    void NatReceitaValidate(TField& Campo, const QString& CST, const char* Tributo);

    IConnectionSessionPtr FSessao;
    TIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    QString FCSTsSaida, FCSTsEntrada;
    QList<QPair<QString, QString>> FDescricoes;  // every code of cst_pis_cofins
};
