#include "fmEmiRomaneioTransfSaiOutrasMercadorias.h"

#include "uEmissaoSaidaOutras.h"

#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmProdutos.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>

TfrmEmiRomaneioTransfSaiOutrasMercadorias::TfrmEmiRomaneioTransfSaiOutrasMercadorias(QWidget* Owner)
    : TfrmEmiNF1TransfSai(Owner) {
    setObjectName(QStringLiteral("frmEmiRomaneioTransfSaiOutrasMercadorias"));
    SetCaption(QString::fromUtf8("Emissão de Romaneio de Transferência - Saída de Outras Mercadorias"));
    // No serials, intermediary or references on a packing slip.
    for (QWidget* pagina : {tsSeriais, tbsIntermediador, tsNotasRef}) {
        const int i = pagina ? PageControl1->indexOf(pagina) : -1;
        if (i >= 0) PageControl1->setTabVisible(i, false);
    }
    if (lblInfoPedido) lblInfoPedido->setVisible(false);
}

QString TfrmEmiRomaneioTransfSaiOutrasMercadorias::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE TRANSFERÊNCIA DE SAÍDA - OUTRAS MERCADORIAS");
}

void TfrmEmiRomaneioTransfSaiOutrasMercadorias::cdsDadosNovaNota() {
    TfrmEmiNF1TransfSai::cdsDadosNovaNota();
    cdsDados.FieldByName(QStringLiteral("SETOR_ID")).SetAsInteger(1001);
    cdsDados.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("1"));
    cdsDados.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("1"));
}

void TfrmEmiRomaneioTransfSaiOutrasMercadorias::ConcluirProcesso(int) {
    FaturarPedidoTransferencia(*FSessao, cdsDados, cdsItens,
                               QStringLiteral("PEDIDO (DAT) FATURADO E BAIXADO - OUTRAS MERCADORIAS"));
}

void TfrmEmiRomaneioTransfSaiOutrasMercadorias::BaixarEstoque(int NotaId) {
    const QString atipo = cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    if (atipo == QStringLiteral("09")) return;
    TProdutosEx produtos(nullptr, FSessao->Contexto(), false, 0);
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    if (atipo == QStringLiteral("05")) {
        TField& pedido = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
        if (pedido.IsNull()) throw uAppCore::EValidationError(QString::fromUtf8("Pedido não informado"));
        produtos.SetPedidoId(pedido.AsInteger());
    }
    const QString documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const int setor = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    const bool reservados = BaixarReservados();
    const QString classe = QLatin1String(metaObject()->className());
    TLoteEstoque lote;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double qtde = cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat();
        lote.Adicionar(
            produto, setor, [&produtos, &classe, &documento, produto, qtde, setor, NotaId, data, reservados] {
                produtos.SetSetor(setor);
                if (!produtos.FindByKey(produto))
                    throw Exception(
                        Format(QString::fromUtf8("Falha ao baixar o estoque. Produto '%s' não encontrado"), {produto}));
                if (auto log = GetLogger())
                    log->Debug(Format(
                        QStringLiteral("%s: Atualizando o estoque do produto '%s'. BaixarReservados = %s; "
                                       "Qtde = %f; SetorId = %d"),
                        {classe, produto, reservados ? QStringLiteral("True") : QStringLiteral("False"), qtde, setor}));
                produtos.MovimentarNotaPeloPedido(QStringLiteral("NF No: ") + documento, NotaId, data, -qtde,
                                                  reservados);
            });
    }
    lote.Aplicar();
}

void TfrmEmiRomaneioTransfSaiOutrasMercadorias::CarregarSetores() {
    FSetores = Connection->GetSessao()->NovaConsulta();
    FSetores->GetSQL().SetText(QStringLiteral(
        "select id, nome from setores_emp where acodempresa = :acodempresa and \r\nid not in ('1002','1003') and "
        "\r\nid >= :id \r\norder by id"));
    FSetores->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    FSetores->ParamByName(QStringLiteral("id")).SetAsInteger(1000);
    FSetores->Open();
    DSSetores.SetDataSet(FSetores->GetDataSet());
    auto* setor = new TDBLookupComboBox(tsGeral, QStringLiteral("dlcbSetor"));
    setor->SetListSource(&DSSetores);
    setor->SetKeyField(QStringLiteral("id"));
    setor->SetListField(QStringLiteral("nome"));
    setor->SetDataSource(&DSDados);
    setor->SetDataField(QStringLiteral("SETOR_ID"));
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        auto* faixa = new QHBoxLayout;
        faixa->addWidget(new QLabel(QStringLiteral("Setor:"), tsGeral));
        faixa->addWidget(setor);
        faixa->addStretch(1);
        grade->addLayout(faixa, grade->rowCount(), 0, 1, -1);
    }
}

void TfrmEmiRomaneioTransfSaiOutrasMercadorias::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSai::DoProcessoConcluido(NotaId);
}
