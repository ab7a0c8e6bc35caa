// Unit dmCidades: the municipalities (table cidade) with their IBGE codes.
#pragma once

#include <dmCodDescBizObj.h>

#include <QString>
#include <QVariant>

class TCidades : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TCidades(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCidades() override;

    // A Null or empty key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Opcoes is ignored; Ordem is the order list.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    // The name is compared as given; callers upper-case it.
    bool FindByNomeUF(const QVariant& Nome, int CodUF);
    bool FindByCodIBGE(const QVariant& Codigo);
    // The cities of a state (its IBGE code), in the order of their names.
    bool FindByUF(int CodUF);
    void GetCidadeDescricao(QString& Texto);
    int GetUFCodIBGE();

    // "9999999" with state 99 (abroad) and a blank code pass without a
    // database read; otherwise uAppCore::EValidationError when the code is
    // unknown or belongs to another state.
    static void ValidarMunicipio(const QString& CodMunicipio, quint8 CodUF);
    static bool ExisteMunicipioNaUF(const QString& Nome, const QString& UF);
    // A city of this name in any state.
    static bool ExisteCidade(const QString& Nome);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
