// Unit dmUsuariosRemoto: the accounts for access from outside the program
// (table usuarios_remotos), each acting for a customer and a seller.
//
// The stored password is the hexadecimal MD5 of a fixed two-character prefix
// followed by the MD5 of the password: the programs that log these users on
// verify that form, so it stays even though an unsalted MD5 is a weak digest.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TUsuariosRemotos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TUsuariosRemotos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TUsuariosRemotos() override;

    // A Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Opcao unused
    bool CheckExist(const QVariant& Key) override;

    int GetId();
    QString GetNomeUsuario();
    void SetCodCliente(const QVariant& Valor);
    void SetCodVendedor(const QVariant& Valor);
    // Stores the digest of Senha, taken as given.
    void SetSenha(const QString& Senha);
    // The digest of the stored text, as SetSenha would compute it.
    QString GetSenha();
    // Whether Senha is the account's password: its digest against the stored one.
    bool ConferirSenha(const QString& Senha);

    // What SetSenha stores for Senha.
    static QString Digest(const QString& Senha);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
