// Unit dmAgentesCobranca: the collection agents (table AGENTES_COBRANCA)
// whose bank issues the company's boletos: the agent's bank details, its
// own-number counter, and the start-up's check that the agent chosen for
// boletos can print its bank's logo.
#pragma once

#include <dmDataSetBizObj.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

class TIBDatabase;

// The key column is ID and the bank's column COD_BANCO (the three-digit
// number that also names the bank's logo file).
class TAgentesCobranca : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TAgentesCobranca(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TAgentesCobranca() override;

    // Look-ups of any company; each row brings the bank's name (nome_banco)
    // and the descriptions of its two collection instructions
    // (descr_instr_cob1, descr_instr_cob2).
    // By the agent's code (its ID); Null opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every agent in the order list Ordem (from code); Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    int GetCodigo();
    QString GetCodBanco();  // three digits
    void SetCodBanco(const QString& Value);
    QString GetNome();
    QString GetAgencia();
    QString GetDigAgencia();
    QString GetConta();
    QString GetDigConta();
    QString GetConvenio();
    QString GetCarteira();
    QString GetEspecie();
    QString GetLocalPagamento();
    QString GetMsgInstrucao1();
    QString GetMsgInstrucao2();
    QString GetMsgInstrucao3();
    QString GetMsgProtesto();
    bool GetImprimirMsgProtestoAuto();
    int GetDiasProtesto();
    int GetTipoDiasProtesto();  // 0 calendar days, 1 business days
    QString GetCodInstrCob1();
    void SetCodInstrCob1(const QString& Value);
    QString GetCodInstrCob2();
    void SetCodInstrCob2(const QString& Value);
    int GetQtdeDigNossoNumero();
    bool GetEmiteBoleto();
    QString GetTipoImpressaoBoleto();  // F continuous pre-printed form, L laser or ink-jet
    int GetContaAgenteCobId();

    // Adds Incremento to the current agent's own-number counter in a
    // transaction of its own, committed at once, so a later rollback of the
    // caller never hands the same number out twice; Ultimo is the counter's
    // new value, the last number handed out (an empty counter counts from 0).
    // Incremento 0 or less only reads it. Another station reserving at the
    // same moment is waited for up to EsperaMaxima ms, then its conflict is
    // raised; any error rolls the own transaction back and is raised.
    void ReservarNossoNumero(int Incremento, int& Ultimo);
    // The same for agent Codigo on Database, from any thread that owns it.
    static int ReservarNossoNumero(TIBDatabase& Database, int Codigo, int Incremento, int EsperaMaxima);
    void SetEsperaMaxima(int Milissegundos) { FEsperaMaxima = Milissegundos; }

    // When the company issues boletos through a registered agent: tells
    // Aviso ("Aviso", a warning) when the station's bank-logo folder is
    // missing or holds no logo ("001.png" or "001.bmp") for the agent's bank.
    // Never raises: an error is logged and the start-up goes on.
    static void VerificarConfiguracoesBoleto(const TPergunta& Aviso);

private:
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    QString Texto(const char* Coluna);
    int Inteiro(const char* Coluna);

    int FEsperaMaxima = 10000;
};
