// Unit dmFixos: the fixed monthly receipts and payments (tables RECBTOS_FIXOS
// and PGTOS_FIXOS) and the generation of a month's titles from them.
#pragma once

#include <dmDataSetBizObj.h>

#include <Currency.h>
#include <DB.h>
#include <IBQuery.h>
#include <System.h>

#include <QString>
#include <QVariant>

#include <functional>

class TBaseTitulos;
class TContas;
class TContasPagar;
class TContasReceber;

// What a kind of fixed entry names: its table, its participant and how
// messages and accounts speak of it.
struct TTipoFixo {
    QString Tabela;                // RECBTOS_FIXOS / PGTOS_FIXOS
    QString ColunaParticipante;    // CLIENTE_ID / FORNECEDOR_ID
    QString TabelaParticipante;    // CLIENTE / FORNECEDOR
    QString ChaveParticipante;     // ACODCLIENTE / ACODFORNECEDOR
    QString NomeParticipante;      // ANOME / ARAZAOSOCIAL
    QString TabelaTitulos;         // CONTASRECEBER / CONTASPAGAR
    QString GeradorTitulos;        // CR_IDGEN / CP_IDGEN
    QString DescricaoCredito;      // "CR DOC Nº " / "CP DOC Nº "
    QString ErroTitulo;            // the wrapped error of a failed title: message, document, code
    QString ParticipanteInvalido;  // a Null participant on post
    QString ParticipanteNaoCadastrado;
    QString Direito;               // GERARRECBFIXOS / GERARPGTOSFIXOS: the option the generation asks
    QString DireitoCadastro;       // RECBTOSFIXOS / PAGAMENTOSFIXOS: the option a save or deletion asks
};

// Works in the transaction of its context: the generation commits or rolls
// it back retaining, the registry screen applies each post and delete in it
// and commits. Every company's entries are kept and listed; the generation
// takes the current company's only.
class TFixos : public TDataSetBizObj {
    Q_OBJECT
public:
    ~TFixos() override;

    // By id; Null or an empty text opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // The current company's entries in the order list Filtro (from code); Opcao is ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    // Creates the title of DataSet's current entry due on Vencimento; false
    // when that entry's title of the month exists already (left as it is).
    virtual bool GerarTitulo(TDataSet& DataSet, TDateTime Vencimento) = 0;

    // The titles of month Mes of year Ano for every active entry of the
    // current company; entries due before DataInicial's day in its own month
    // are left out. A user without the kind's generation option is refused
    // before anything is read (ESecurityError naming it). All or nothing: committed retaining at the end, rolled
    // back retaining and the error raised again on any failure (own numbers
    // reserved for boletos stay taken). Returns how many titles were made.
    int Gerar(Word Mes, Word Ano, TDateTime DataInicial);
    // Day Dia of the month, lowered to the month's last day.
    static TDateTime DataVencimento(Word Ano, Word Mes, Word Dia);
    // "A" for January up to "L" for December: the suffix of a month's titles.
    static QChar LetraMes(TDateTime Data);
    void AtualizarTotal();
    // Whether another entry of this kind already uses Documento (the
    // registry warns, and saves all the same).
    bool DocumentoExiste(const QString& Documento);

    TIBQuery qrySumTotal;
    TDataSource DSDados;

protected:
    TFixos(QObject* Owner, TDBContext Ctx, TTipoFixo Tipo);

    // The steps every kind's title goes through; Completar sets what the kind
    // adds on the new title before it is posted.
    bool CriarTitulo(TDataSet& DataSet, TDateTime Vencimento, TBaseTitulos& Titulos, Currency Valor,
                     const std::function<void(int Participante)>& Completar);
    // The participant's financial account, created and linked when missing.
    virtual std::unique_ptr<TContas> ObterContaParticipante(int Participante) = 0;

    virtual void qryDadosNewRecord(TDataSet& DataSet);
    void ExigirCadastro(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void DSDadosDataChange(TField& Campo);
    void qryDadosAfterPost(TDataSet& DataSet) override;
    void qryDadosAfterDelete(TDataSet& DataSet) override;
    void qryDadosAfterCancel(TDataSet& DataSet) override;

    TTipoFixo FTipo;

private:
    // Shows in Destino the description Sql finds for Campo's code; clears it
    // and raises Mensagem when none does.
    void Descrever(TField& Campo, const QString& Destino, const QString& Sql, const QString& Mensagem);
};

class TRecbtosFixos : public TFixos {
    Q_OBJECT
public:
    explicit TRecbtosFixos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TRecbtosFixos() override;

    bool CheckExist(const QVariant& Key) override;
    bool GerarTitulo(TDataSet& DataSet, TDateTime Vencimento) override;
    std::unique_ptr<TContas> ObterContaCliente(int Cliente);
    // The receivable the last generated title went to.
    TContasReceber& Titulos() { return *FTitulos; }

protected:
    std::unique_ptr<TContas> ObterContaParticipante(int Participante) override;

private:
    void PrepararBoleto(const QVariant& AgenteID);
    std::unique_ptr<TContasReceber> FTitulos;
};

class TPgtosFixos : public TFixos {
    Q_OBJECT
public:
    explicit TPgtosFixos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPgtosFixos() override;

    bool CheckExist(const QVariant& Key) override;
    bool GerarTitulo(TDataSet& DataSet, TDateTime Vencimento) override;
    std::unique_ptr<TContas> ObterContaFornecedor(int Fornecedor);
    TContasPagar& Titulos() { return *FTitulos; }

protected:
    std::unique_ptr<TContas> ObterContaParticipante(int Participante) override;
    void qryDadosNewRecord(TDataSet& DataSet) override;

private:
    std::unique_ptr<TContasPagar> FTitulos;
};

// The hub's hooks: one generation each, in a session of its own, on a fresh
// object; the titles made.
int GerarRecebimentosFixos(int Mes, int Ano, TDateTime DataInicial);
int GerarPagamentosFixos(int Mes, int Ano, TDateTime DataInicial);
