// Unit dmNotasServicos: municipal service invoices the company provided to
// customers or took from suppliers, one row each without items. The common
// object checks a row before it is posted and finds it by participant and
// number; each descendant names its table (with the participant's join),
// its generator and its own duplicate rule.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TNotasServicos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNotasServicos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotasServicos() override;

    bool FindByKey(const QVariant& Key) override;  // by id; a Null or -1 key opens no row
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;
    // The invoice of that number and participant; a Null argument adds no condition.
    bool Localizar(const QVariant& Documento, const QVariant& Participante);
    bool ExisteDocumento(const QString& Documento, const QVariant& Participante);
    void SetDocumento(const QString& Texto);
    // The number as it is stored: eight digits, zero-padded.
    static QString FormatarDocumento(qint64 Numero);

    // Run before every post: the row's own fields (number, participant,
    // date, activity, rate and values); descendants add their rules.
    virtual void Validar();

protected:
    // The table expression of the query, its join to the participant included.
    virtual QString GetNomeTabela() const = 0;
    virtual QString GetCampos() const { return QStringLiteral("*"); }
    // The table written and the generator of its ids.
    virtual QString GetTabelaGravacao() const = 0;
    virtual QString GetGerador() const = 0;
    // The columns the participant's join adds, never written.
    virtual QString GetCamposParticipante() const = 0;

    // The query's text from the descendant's names, before each opening.
    void Preparar();
    // How many rows of the table expression match; ExcetoId leaves that row out.
    int ContarDocumento(const QString& Documento, const QVariant& Participante, const QVariant& ExcetoId);
    // How many other invoices of the company's table hold the current row's
    // number and participant (the row itself left out once stored).
    int ContarRepetidasNaEmpresa();

private:
    void NovoRegistro(TDataSet& DataSet);
    void AntesDeGravar(TDataSet& DataSet);
    void DepoisDeAbrir(TDataSet& DataSet);
};

// Provided services: table notas_serv_prest over the customers.
class TNotasServicosPrestados : public TNotasServicos {
    Q_OBJECT
public:
    explicit TNotasServicosPrestados(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    // The field checks first, then no second invoice of the same number for
    // the same customer in the company (the row itself left out, so a stored
    // invoice can be changed).
    void Validar() override;

protected:
    QString GetNomeTabela() const override;
    QString GetCampos() const override;
    QString GetTabelaGravacao() const override { return QStringLiteral("notas_serv_prest"); }
    QString GetGerador() const override { return QStringLiteral("gen_notas_serv_prest_id"); }
    QString GetCamposParticipante() const override;
};
