#include "fmEmiNFeEntOutras.h"

#include "uEmissaoSaidaOutras.h"
#include "uEmissaoVenda.h"

#include <DBGrids.h>
#include <ztDBEdits.h>

#include <QLabel>

TfrmEmiNFeEntOutras::TfrmEmiNFeEntOutras(QWidget* Owner) : TfrmCustomEmiNotaFiscalEnt(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeEntOutras"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de Entrada "));
    actSetFocusDevolucao = new TAction(&ActionList1, QStringLiteral("actSetFocusDevolucao"));
    actSetFocusDevolucao->SetShortCut(QKeySequence(Qt::ALT | Qt::Key_D));
    actSetFocusDevolucao->OnExecute = [this](TAction&) {
        if (edtNumPed && edtNumPed->isVisible() && edtNumPed->isEnabled()) edtNumPed->setFocus();
    };
    addAction(actSetFocusDevolucao);
    if (auto* rotulo = findChild<QLabel*>(QStringLiteral("lblPedido"))) {
        rotulo->setText(QString::fromUtf8("Devolução (Alt+D):"));
        rotulo->setBuddy(edtNumPed);
        rotulo->setVisible(true);
    }
    // The product's stock and registry CST beside the line, to compare with what the note brings.
    if (dbgItems) {
        TColumns& colunas = dbgItems->Columns();
        const int depois = colunas.IndexOf(QStringLiteral("descr_servico")) + 1;
        colunas.Insert(depois, QStringLiteral("NESTOQATUAL"), QStringLiteral("Estoque Atual")).SetReadOnly(true);
        colunas.Insert(depois + 1, QStringLiteral("CST_CAD_PROD"), QStringLiteral("CST_CAD_PROD")).SetReadOnly(true);
    }
}

void TfrmEmiNFeEntOutras::AfterConstruction() {
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
    FEmiteNFe = true;
    TfrmCustomEmiNotaFiscalEnt::AfterConstruction();
    for (const char* nome : {"lblVrBaseUFDest", "lblVrDIFAL", "lblVrBaseFcpUFDest", "lblVrFcpUFDest",
                             "edtVrBaseUFDest", "edtVrDIFAL", "edtVrBaseFcpUFDest", "edtVrFcpUFDest"})
        if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(false);
    if (TField* estoque = cdsItens.FindField(QStringLiteral("NESTOQATUAL")))
        estoque->SetDisplayFormat(QStringLiteral(",0.000"));
}

QString TfrmEmiNFeEntOutras::ObterSerie() { return EmissaoVenda::SerieNFe(); }

QVariant TfrmEmiNFeEntOutras::ObterAmbiente() { return EmissaoVenda::AmbienteNFe(); }

QString TfrmEmiNFeEntOutras::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 9);
}

QString TfrmEmiNFeEntOutras::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("07")); }

QString TfrmEmiNFeEntOutras::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE ENTRADA");
}

void TfrmEmiNFeEntOutras::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalEnt::ConcluirProcesso(NotaId);
    EmitirNFe(NotaId);
    MarcarAguardandoPrecos(NotaId);
}

void TfrmEmiNFeEntOutras::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalEnt::DoProcessoConcluido(NotaId);
    EmissaoVenda::ImprimirDANFEEnviarEmail(NotaId);
}
