#include "fmEmiNFeSaiOutras.h"

#include "uEmissaoSaidaOutras.h"

#include <DateUtils.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmNotas.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

TfrmEmiNFeSaiOutras::TfrmEmiNFeSaiOutras(QWidget* Owner) : TfrmCustomEmiNotaFiscalSai(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiOutras"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"));
    pnlDIFAL = new QWidget(tsNotasRef);
    pnlDIFAL->setObjectName(QStringLiteral("pnlDIFAL"));
    auto* v = new QVBoxLayout(pnlDIFAL);
    v->setContentsMargins(0, 0, 0, 0);
    chkCalculaDIFALRetorno = new TDBCheckBox(pnlDIFAL, QStringLiteral("chkCalculaDIFALRetorno"));
    chkCalculaDIFALRetorno->setText(
        QString::fromUtf8("Nota de retorno fora do prazo de suspenção do ICMS. Deseja Informar a DIFAL?"));
    chkCalculaDIFALRetorno->SetValueChecked(QStringLiteral("T"));
    chkCalculaDIFALRetorno->SetDataSource(&DSDados);
    chkCalculaDIFALRetorno->SetDataField(QStringLiteral("CALCULA_DIFAL_RETORNO"));
    v->addWidget(chkCalculaDIFALRetorno);
    if (QLayout* l = tsNotasRef->layout()) l->addWidget(pnlDIFAL);
    pnlDIFAL->setVisible(false);
}

void TfrmEmiNFeSaiOutras::AfterConstruction() {
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
    FEmiteNFe = true;
    TfrmCustomEmiNotaFiscalSai::AfterConstruction();
    if (TField* chave = cdsNotasRef.FindField(QStringLiteral("CHAVE_ACESSO"))) {
        auto anterior = chave->OnChange;
        chave->OnChange = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            ChaveReferenciaAlterada(Campo);
        };
    }
}

QString TfrmEmiNFeSaiOutras::ObterSerie() {
    return FormatFloat(QStringLiteral("000"), Config ? Config->GetSerieNFe() : 1);
}

QVariant TfrmEmiNFeSaiOutras::ObterAmbiente() { return Config ? QVariant(int(Config->GetAmbiente())) : QVariant(); }

QString TfrmEmiNFeSaiOutras::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 9);
}

QString TfrmEmiNFeSaiOutras::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("08")); }

void TfrmEmiNFeSaiOutras::Validar() {
    TfrmCustomEmiNotaFiscalSai::Validar();
    if (cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed() == QStringLiteral("6916") &&
        cdsNotasRef.RecordCount() > 1)
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Não é possivel executar operação. O CFOP informado não permite mais de 1(uma) nota referenciada."));
}

void TfrmEmiNFeSaiOutras::ConcluirProcesso(int NotaId) { EmitirNFe(NotaId); }

void TfrmEmiNFeSaiOutras::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSai::DoProcessoConcluido(NotaId);
    TNotas::ImprimirDANFE(NotaId, false, 1, 0, QString(), QStringLiteral("selecionar"));
    TNotas::EnviarEmailNFe(NotaId, [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    });
}

void TfrmEmiNFeSaiOutras::ChaveReferenciaAlterada(TField& Campo) {
    const QString chave = Campo.AsString().trimmed();
    if (chave.isEmpty()) return;
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select dvenda from notas where chave_acesso = :chave_acesso"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
    q->Open();
    // Not found: the panel keeps its state.
    if (q->IsEmpty()) return;
    const TDateTime emissao = q->FieldByName(QStringLiteral("dvenda")).AsDateTime();
    const bool retorno = cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed() == QStringLiteral("6916");
    pnlDIFAL->setVisible(retorno && Date().Value() - DateOf(emissao).Value() > 180);
}
