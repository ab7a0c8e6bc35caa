// Unit fmEmiNFeEntOutras: the NF-e of other inbound operations (and, from
// the hub, of inbound transfers), emitted inside the save's transaction; the
// DANFE and the XML e-mail follow the commit. Parent of the NF-e sales
// return and import screens.
#pragma once

#include "fmCustomEmiNotaFiscalEnt.h"

class TfrmEmiNFeEntOutras : public TfrmCustomEmiNotaFiscalEnt {
    Q_OBJECT
public:
    explicit TfrmEmiNFeEntOutras(QWidget* Owner = nullptr);

    TAction* actSetFocusDevolucao{};

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    // The company's NF-e series, "000".
    QString ObterSerie() override;
    QVariant ObterAmbiente() override;
    // The next NF-e number of that series, nine digits, in the save.
    QString ObterNumeroDocumento() override;
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    // The commissions taken back, the NF-e emitted, then a purchase or
    // transfer flagged for price marking.
    void ConcluirProcesso(int NotaId) override;
    // The base's conclusion, then the DANFE and the XML by e-mail.
    void DoProcessoConcluido(int NotaId) override;
};
