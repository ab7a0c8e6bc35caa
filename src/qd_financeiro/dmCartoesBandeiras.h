// Unit dmCartoesBandeiras: the card brands (Visa, Mastercard, Elo ...) a
// payment form and a fee table point to, each with its SEFAZ brand code
// (NF-e tag tBand) and whether it is in use. The code users see comes from
// the company's counter; the key from the generator.
#pragma once

#include <dmDataSetBizObj.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TCartoesBandeiras : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCartoesBandeiras(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCartoesBandeiras() override;

    // By the user's code; Null or a code that is no number opens no row.
    bool FindByKey(const QVariant& Codigo) override;
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Codigo) override;

    int GetId();
    int GetCodigo();
    QString GetDescricao();

    // The SEFAZ codes with the texts the screens show ("01. Visa" ... "99. Outros").
    static const QList<QPair<QString, QString>>& CodigosSefaz();
    // "Informe o nome da bandeira de cartão corretamente" below 3 characters.
    static void ValidarDescricao(const QString& Descricao);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
