// Unit dmFormasPgto: the payment means (table FORMAS_PGTO) the sales,
// receipts and cash sessions are paid with, keyed by their two-character code.
// The only code that validates a form before it is stored.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TFormasPgto : public TDataSetBizObj {
    Q_OBJECT
public:
    // Bits of FLAGS the other subsystems read.
    enum : int {
        FlagNovo = 1,
        FlagSistema = 2,
        FlagAVista = 4,
        FlagPgtFut = 8,
        FlagCartao = 16,
        FlagDebito = 32,
        FlagPix = 64,
        FlagPrazoEquivaleDinheiro = 128
    };

    explicit TFormasPgto(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TFormasPgto() override;

    // By code ("01"), compared as text; a Null key opens no row, ready for
    // insertion. OcultarSistema applies, SomenteAtivos does not.
    bool FindByKey(const QVariant& Key) override;
    // In the order list Ordem (empty: none). Flags other than -1 keeps the
    // forms with any of its bits; SomenteAtivos and OcultarSistema apply.
    bool FindAll(const QString& Ordem, int Flags) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetCodigo();
    QString GetDescricao();
    bool GetInativo();  // LINATIVO 'T'
    bool EDoSistema();
    bool EAVista();
    bool ECartao();
    QString GetTipoDoc();  // "O" when empty
    bool GetPermiteTEF();
    QString GetCodigoNFCe();

    // Raises ERecNotFoundError "Forma de Pagamento" for an unknown code.
    static bool FormaEAVista(const QString& Codigo);
    static int AlterarBit(int Valor, int Bit, bool Ligar);
    // The code a new form gets: the first two-digit code above the highest
    // non-system one that no form at all holds, so a new form never takes a
    // system form's code (after "79", "83" while the system holds "80" to
    // "82"). In the object's transaction.
    QString ProximoCodigo();

    // Only forms with LINATIVO 'F' in FindAll.
    bool SomenteAtivos = false;
    // System forms (flag bit 2) left out of FindByKey and FindAll.
    bool OcultarSistema = false;

protected:
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void BandeiraIdChange(TField& Sender);
    void CodBandeiraChange(TField& Sender);

private:
    bool TemFlag(int Mascara);
    bool Marcado(const char* Campo);

    bool PreenchendoCodBandeira = false;
    bool PreenchendoBandeiraId = false;
};

// The process-wide payment means, owned by the start-up module (Tdm1).
extern TFormasPgto* FormasPgto;
