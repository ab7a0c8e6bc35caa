#include "fmCustomLanNotaFiscalSaiVenda.h"

#include <DBClient.h>
#include <SysUtils.h>
#include <dmBaseProdutos.h>
#include <dmConfigEmpresa.h>
#include <dmProdutos.h>
#include <fmDlgAutorizacao.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>

TfrmCustomLanNotaFiscalSaiVenda::TfrmCustomLanNotaFiscalSaiVenda(QWidget* Owner) : TfrmCustomLanNotaFiscalSai(Owner) {
    actMudaVendedor = new TAction(&ActionList1, QStringLiteral("actMudaVendedor"));
    actMudaVendedor->SetShortCut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    actMudaVendedor->OnExecute = [this](TAction&) {
        QString supervisor;
        if (!AutorizarSupervisor(supervisor, false)) return;
        PintarSomenteLeitura(edtCodVendedor, false);
        edtCodVendedor->setEnabled(true);
    };
    addAction(actMudaVendedor);
    // The sector is the station's: neither the box nor its label show.
    dlcbSetores->setVisible(false);
    for (QLabel* r : findChildren<QLabel*>())
        if (r->buddy() == dlcbSetores) r->setVisible(false);
    // The participant and the seller come from their searches (F3).
    PintarSomenteLeitura(edtCodParticipante, true);
    PintarSomenteLeitura(edtCodVendedor, true);
}

TfrmCustomLanNotaFiscalSaiVenda::~TfrmCustomLanNotaFiscalSaiVenda() = default;

void TfrmCustomLanNotaFiscalSaiVenda::NovaNotaSaida() {
    TfrmCustomLanNotaFiscalSai::NovaNotaSaida();
    cdsDados.FieldByName(QStringLiteral("is_venda")).SetAsString(QStringLiteral("T"));
}

QString TfrmCustomLanNotaFiscalSaiVenda::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('01') order by atipo,id");
}

void TfrmCustomLanNotaFiscalSaiVenda::PreencherGravacao(TGravacaoNotaLancada& G) {
    TfrmCustomLanNotaFiscalSai::PreencherGravacao(G);
    static_cast<TGravacaoNotaSaidaLancada&>(G).BaixarDaEstacao = true;
}

void TfrmCustomLanNotaFiscalSaiVenda::DoAntesCarregarProduto() {
    const char* mensagem = nullptr;
    if (cdsDados.FieldByName(QStringLiteral("anomecliente")).AsString().trimmed().isEmpty())
        mensagem = "Escolha primeiro o Cliente/Fornecedor!";
    else if (cdsDados.FieldByName(QStringLiteral("auf")).AsString().trimmed().isEmpty())
        mensagem = "UF invalida!";
    if (!mensagem) return;
    cdsItens.Cancel();
    throw Exception(QString::fromUtf8(mensagem));
}

void TfrmCustomLanNotaFiscalSaiVenda::ValidarCabecalho() {
    TfrmCustomLanNotaFiscalSai::ValidarCabecalho();
    ValidarVendedor();
}

void TfrmCustomLanNotaFiscalSaiVenda::ValidarVendedor() {
    const TField& vendedor = cdsDados.FieldByName(QStringLiteral("acodvendedor"));
    if (!vendedor.IsNull() && vendedor.AsInteger() != 0) return;
    Destacar(edtCodVendedor);
    throw uAppCore::EValidationError(QString::fromUtf8("Vendedor não informado. Informe corretamente"));
}
