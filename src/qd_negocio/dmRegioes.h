// Unit dmRegioes: the states (UF) with their IBGE codes and ICMS rates.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TRegioes : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TRegioes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TRegioes() override;

    bool FindByKey(const QVariant& Key) override;
    // Both arguments are ignored: every state, in no particular order.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    double GetICMSCompra();
    double GetICMSVenda();
    double GetICMSLocal();
    double GetICMSVendaImportado();
    double GetICMSVendaImportadoNC();
    void GetCodUF(QVariant& Valor);  // acoduf as text, Null when the column is
    void GetIEST(QString& Texto);
    bool GetCalcDifalPorDentro();

    // Empty when the state is not registered.
    void ObterCodUFPorSigla(const QString& UF, QString& Codigo);
    void ObterIESTPorSigla(const QString& UF, QString& IE);
    double GetMVA(const QString& UF);  // 0 when the state is not registered

    // Each raises uAppCore::ERecNotFoundError ("UF", UF) for a state that is
    // not registered.
    static double ObterICMSVenda(const QString& UF);
    static double ObterICMSCompra(const QString& UF);
    static double ObterICMSLocal(const QString& UF);
    static double ObterICMSVendaImportado(const QString& UF);
    static double ObterICMSVendaImportadoNC(const QString& UF);
    static bool ObterCalcDifalPorDentro(const QString& UF);
    static void ObterCodUF(const QString& UF, QString& Codigo);  // empty when not registered
    static double ObterMVA(const QString& UF);                   // 0 when not registered

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
};
