// Unit dmAgentesCobranca: the collection agents (table AGENTES_COBRANCA)
// whose bank issues the company's boletos: the agent's bank details, its
// own-number counter, and the start-up's check that the agent chosen for
// boletos can print its bank's logo.
#pragma once

#include <dmDataSetBizObj.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

class TAgentesCobranca : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TAgentesCobranca(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By the agent's code (its ID); Null opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every agent in the order list Ordem (from code); Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    int GetCodigo();
    QString GetCodBanco();  // three digits
    QString GetAgencia();
    QString GetDigAgencia();
    QString GetConta();
    QString GetDigConta();

    // Adds Incremento to the current agent's own-number counter in a
    // transaction of its own, committed at once, so a later rollback of the
    // caller never hands the same number out twice; Ultimo is the stored
    // value (0 when the counter was empty and Incremento 0). On an error the
    // transaction is rolled back and the error raised.
    void ReservarNossoNumero(int Incremento, int& Ultimo);

    // When the company issues boletos through a registered agent: tells
    // Aviso ("Aviso", a warning) when the station's bank-logo folder is
    // missing or holds no logo ("001.png" or "001.bmp") for the agent's bank.
    // Never raises: an error is logged and the start-up goes on.
    static void VerificarConfiguracoesBoleto(const TPergunta& Aviso);
};
