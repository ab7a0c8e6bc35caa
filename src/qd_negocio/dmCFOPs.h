// Unit dmCFOPs: the fiscal operation codes (CFOP) of table operacoes.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TCFOPs : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCFOPs(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    bool FindByKey(const QVariant& Key) override;
    // Opcoes bit 1: inbound codes (below "4"); bit 2: outbound (above "4");
    // -1 or 3: every code.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    void GetDescricao(QString& Texto);
    bool GetCalcICMSInter();

    // At most 60 characters: "<CFOP>-<description>" with ComCodigo, else the
    // description; empty for an empty CFOP.
    static void ObterDescricaoComCodigo(const QString& CFOP, bool ComCodigo, QString& Texto);
    // The description of CFOP (its code as registered, acodnatope), read in
    // Ctx; false, Descricao empty, when it is empty or not registered.
    static bool ObterDescricao(const QString& CFOP, QString& Descricao,
                               TDBContext Ctx = TDBContext::Compartilhado());
};
