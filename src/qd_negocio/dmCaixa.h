// Unit dmCaixa: this program's view of the cash-register sessions: the open
// session of a register, and the closing summary of a session as JSON. It
// never opens or closes a session and never writes a movement.
#pragma once

#include <dmConnection.h>

#include <ztIBQuery.h>

#include <QJsonObject>
#include <QObject>
#include <QVariant>

class TCaixa : public QObject {
    Q_OBJECT
public:
    // Create: the register of this station (TLocalConfig::GetIdEstacao).
    explicit TCaixa(QObject* Owner = nullptr);
    // CreateCaixa: the register given.
    TCaixa(QObject* Owner, int CaixaID);
    ~TCaixa() override;

    void Atualizar();
    void AbrirSessaoAtual();
    int GetCaixaID() const { return CaixaID; }
    static bool ExisteSessao(int CaixaID, int SessaoID);
    // uAppCore::EValidationError "Sessão não encontrada" when there is no such session.
    static QJsonObject GerarResumoSessao(int CaixaID, int SessaoID);

    int CaixaID = 0;
    QVariant SessaoID;  // Null until looked up; 0 when the register has no open session
    bool SessaoAberta = false;

protected:
    TztIBQuery qryCaixa;

    void DataModuleCreate();

private:
    static void CalcularTotalizadores(IConnectionSession& Sessao, int CaixaID, int SessaoID, QJsonObject& Totais);
};
