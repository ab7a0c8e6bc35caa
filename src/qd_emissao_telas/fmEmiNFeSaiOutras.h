// Unit fmEmiNFeSaiOutras: the NF-e of other outbound operations, emitted
// inside the save's transaction; the DANFE and the XML e-mail follow the
// commit. Parent of the NF-e special, return-to-supplier and transfer
// screens.
#pragma once

#include "fmCustomEmiNotaFiscalSai.h"

class QWidget;
class TDBCheckBox;

class TfrmEmiNFeSaiOutras : public TfrmCustomEmiNotaFiscalSai {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiOutras(QWidget* Owner = nullptr);

    // "Nota de retorno fora do prazo de suspenção do ICMS...": shown for a
    // CFOP 6916 note whose referenced NF-e is more than 180 days old.
    QWidget* pnlDIFAL{};
    TDBCheckBox* chkCalculaDIFALRetorno{};

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    // The company's NF-e series, "000".
    QString ObterSerie() override;
    QVariant ObterAmbiente() override;
    QString ObterNumeroDocumento() override;
    QString ObterSQLTiposNota() override;
    // The base's checks, then a 6916 return with more than one reference.
    void Validar() override;
    // The NF-e emitted in the save's transaction.
    void ConcluirProcesso(int NotaId) override;
    // The base's conclusion, then the DANFE and the XML by e-mail.
    void DoProcessoConcluido(int NotaId) override;
    // A referenced NF-e's access key changed: the DIFAL panel by its age.
    void ChaveReferenciaAlterada(TField& Campo);
};
