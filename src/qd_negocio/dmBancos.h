// Unit dmBancos: the banks the company works with, its collection data at
// each and the print positions of the cheque, bank slip and promissory note.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TBancos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TBancos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TBancos() override;

    // A Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every bank; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    QString GetDescricao();

    // Print positions (line, column); a position never set reads 0.
    int GetColDocBloq();
    int GetLinDocBloq();
    int GetColVencBloq();
    int GetLinVencBloq();
    int GetColValorBloq();
    int GetLinValorBloq();
    int GetColDataExtenso1Prom();
    int GetLinDataExtenso1Prom();
    int GetColDataExtenso2Prom();
    int GetLinDataExtenso2Prom();
    int GetColNomeEmpresaProm();
    int GetLinNomeEmpresaProm();
    int GetColEmpresaCNPJProm();
    int GetLinEmpresaCNPJProm();
    int GetColValorExtenso1Prom();
    int GetLinValorExtenso1Prom();
    int GetColJurosProm();
    int GetLinJurosProm();
    int GetColMultaProm();
    int GetLinMultaProm();
    int GetColLocalPgtoProm();
    int GetLinLocalPgtoProm();
    int GetColNomeClienteProm();
    int GetLinNomeClienteProm();
    int GetColCPFCNPJProm();
    int GetLinCPFCNPJProm();
    int GetColEndereco1Prom();
    int GetLinEndereco1Prom();
    int GetColObserv1Prom();
    int GetLinObserv1Prom();
    int GetColObserv2Prom();
    int GetLinObserv2Prom();
    int GetColObserv3Prom();
    int GetLinObserv3Prom();

protected:
    void qryDadosNewRecord(TDataSet& DataSet);

private:
    int Posicao(const char* Coluna);
};

// The process-wide banks, owned by the start-up module (Tdm1).
extern TBancos* Bancos;
