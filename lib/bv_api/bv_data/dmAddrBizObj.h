// Unit dmAddrBizObj: the base of entities with an address, over fixed column
// names of the working dataset.
#pragma once

#include "dmDataSetBizObj.h"

#include <QString>

class TAddrBizObj : public TDataSetBizObj {
    Q_OBJECT
public:
    using TDataSetBizObj::TDataSetBizObj;

    virtual void SetEndereco(const QString& Value);
    virtual QString GetEndereco();
    virtual void SetBairro(const QString& Value);
    virtual QString GetBairro();
    virtual void SetCidade(const QString& Value);
    virtual QString GetCidade();
    virtual void SetUF(const QString& Value);
    virtual QString GetUF();
    virtual void SetCEP(const QString& Value);
    virtual QString GetCEP();
    virtual void SetFone(const QString& Value);
    virtual QString GetFone();
    virtual void SetEmail(const QString& Value);
    virtual QString GetEmail();
    virtual void SetSite(const QString& Value);
    virtual QString GetSite();

    int GetNumero();
    void SetNumero(int Value);
    // "aendereco, nnumero"; the street alone when the number is blank.
    QString GetEnderecoCompleto();
    QString GetCodMunicipio();  // IBGE city code
    void SetCodMunicipio(const QString& Value);
    QString GetCodPais();
    void SetCodPais(const QString& Value);
    QString GetPontoReferencia();
    void SetPontoReferencia(const QString& Value);

protected:
    QString Texto(const QString& Coluna);
    void SetTexto(const QString& Coluna, const QString& Value);
};
