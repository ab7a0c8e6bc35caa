// Unit dmPessoas: the base of persons and companies.
#pragma once

#include "dmAddrBizObj.h"

#include <QString>
#include <QVariant>

class QPixmap;

class TPessoas : public TAddrBizObj {
    Q_OBJECT
public:
    explicit TPessoas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TPessoas() override;

    // Each descendant maps these to its key and name columns.
    virtual QVariant GetCodigo() = 0;
    virtual QString GetNome() = 0;
    virtual void SetCodigo(const QVariant& Value) = 0;
    virtual void SetNome(const QString& Value) = 0;
    virtual void SetRazaoSocial(const QString& Value);
    virtual QString GetRazaoSocial();
    virtual void SetFantasia(const QString& Value);
    virtual QString GetFantasia();
    virtual void SetApelido(const QString& Value);
    virtual QString GetApelido();
    virtual void SetTipo(const QString& Value);
    virtual QString GetTipo();
    virtual void SetCGC(const QString& Value);
    virtual QString GetCGC();
    virtual void SetCGF(const QString& Value);
    virtual QString GetCGF();
    virtual void SetCPF(const QString& Value);
    virtual QString GetCPF();
    virtual void SetRG(const QString& Value);
    virtual QString GetRG();
    virtual void SetObservacoes(const QString& Value);
    virtual QString GetObservacoes();
    virtual void SetCodBanco(const QString& Value);
    virtual QString GetCodBanco();
    virtual void SetAgencia(const QString& Value);
    virtual QString GetAgencia();
    virtual void SetConta(const QString& Value);
    virtual QString GetConta();
    // The row's "GFoto", or image 0 of ImageLists->imgSemFotoUsuario when it is NULL.
    virtual void CarregarFoto(QPixmap& Picture);

protected:
    // The picture stored in a column of the row, or an empty one when it is NULL: the
    // derived objects' photos and logos, decoded here so that they need no Qt Gui of their own.
    void CarregarImagemDoCampo(const QString& Campo, QPixmap& Picture);

public:

    void SetContato(const QString& Value);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
};
