#include "fmLanNFeEntRetornoEmGarantiaRMA.h"

#include "fmDlgPesquisaRMA.h"

#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmRMA.h>
#include <uAppCore.h>
#include <uGravacaoRetornoGarantiaRMA.h>
#include <uRMANotas.h>

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace fmLanNFeEntRetornoEmGarantiaRMA_impl {

const QString SqlRMA = QStringLiteral(
    "select r.id, r.status, r.acodproduto, ni.npreco, ni.npercdesc, ni.npercipi from rma r inner join notas n on "
    "(r.nota_venda_id = n.id) inner join notas_items ni on (n.id = ni.nota_id and ni.acodproduto = r.acodproduto) "
    "where numero = :numero");

void EditarRetornoRMA(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

}  // namespace fmLanNFeEntRetornoEmGarantiaRMA_impl

using namespace fmLanNFeEntRetornoEmGarantiaRMA_impl;

TfrmLanNFeEntRetornoEmGarantiaRMA::TfrmLanNFeEntRetornoEmGarantiaRMA(QWidget* Owner) : TfrmLanNFeEntOutras(Owner) {
    setObjectName(QStringLiteral("frmLanNFeEntRetornoEmGarantiaRMA"));
    DireitoEntrada = QStringLiteral("LAN_RET_GAR_RMA");
    SetCaption(QString::fromUtf8("Lançamento de NF-e de Entrada - Retorno Em Garantia via RMA"));
    lblPedCompra->setText(QStringLiteral("No. RMA"));
    DefinirDigitos(edtPedCompra, 10);
    edtPedCompra->setToolTip(QStringLiteral("Número do RMA (F3 pesquisa)"));
    // Leaving the box loads the RMA, not a purchase order of that number.
    QObject::disconnect(edtPedCompra, &QLineEdit::editingFinished, this, nullptr);
    Ligar(edtPedCompra, &QLineEdit::editingFinished, this, [this] { CarregarRMA(); });
}

void TfrmLanNFeEntRetornoEmGarantiaRMA::AfterConstruction() {
    TfrmLanNFeEntOutras::AfterConstruction();
    auto setor = [this] {
        if (cdsDados.State() == dsInsert) cdsDados.FieldByName(QStringLiteral("SETOR_ID")).SetAsInteger(9);
    };
    cdsDados.OnNewRecord = [setor, anterior = cdsDados.OnNewRecord](TDataSet& D) {
        if (anterior) anterior(D);
        setor();
    };
    setor();
    cdsItens.OnNewRecord = [anterior = cdsItens.OnNewRecord](TDataSet& D) {
        if (anterior) anterior(D);
        const QString cst = D.FieldByName(QStringLiteral("cst")).AsString();
        D.FieldByName(QStringLiteral("cst_a_nf")).SetAsString(cst.left(1));
        D.FieldByName(QStringLiteral("cst_b_nf")).SetAsString(cst.mid(1, 2));
    };
    cdsItens.BeforeInsert = [this, anterior = cdsItens.BeforeInsert](TDataSet& D) {
        if (cdsDados.FieldByName(QStringLiteral("RMA_ID")).IsNull())
            throw uAppCore::EValidationError(QStringLiteral("Informe um RMA válido e tente novamente"));
        if (anterior) anterior(D);
    };
}

QString TfrmLanNFeEntRetornoEmGarantiaRMA::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo = '07' order by atipo, id");
}

QString TfrmLanNFeEntRetornoEmGarantiaRMA::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE RETORNO EM GARANTIA");
}

void TfrmLanNFeEntRetornoEmGarantiaRMA::CarregarSetores() {
    if (!Connection) return;
    FSetores = FSessao->NovaConsulta();
    FSetores->GetSQL().SetText(uRMANotas::SqlSetores());
    FSetores->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FSetores->Params().ParamByName(QStringLiteral("id")).SetAsInteger(1000);
    FSetores->Open();
    DSSetores.SetDataSet(FSetores->GetDataSet());
}

void TfrmLanNFeEntRetornoEmGarantiaRMA::PesquisarPedido() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRMA::PesquisarTodos(dados)) return;
    edtPedCompra->setText(QString::number(dados->GetInteger(QStringLiteral("numero"))).rightJustified(10, u'0'));
}

void TfrmLanNFeEntRetornoEmGarantiaRMA::CarregarRMA() {
    const int numero = NumeroPedidoCompra();
    edtPedCompra->setText(QString::number(numero).rightJustified(10, u'0'));
    if (numero == 0) return;
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(SqlRMA);
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(numero);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("RMA não cadastrado."));
    uRMANotas::ConferirStatus(TNotaRMA::Retorno, q->FieldByName(QStringLiteral("status")).AsString());
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    for (cdsItens.First(); !cdsItens.IsEmpty();) cdsItens.Delete();
    EditarRetornoRMA(cdsDados);
    cdsDados.FieldByName(QStringLiteral("RMA_ID")).SetAsInteger(q->FieldByName(QStringLiteral("id")).AsInteger());
    cdsItens.Append();
    auto item = [this](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
    item("acodproduto").SetAsString(q->FieldByName(QStringLiteral("acodproduto")).AsString());
    item("npreco").SetValue(q->GetFieldValue(QStringLiteral("npreco")));
    item("npercdesc").SetValue(q->GetFieldValue(QStringLiteral("npercdesc")));
    item("npercipi").SetValue(q->GetFieldValue(QStringLiteral("npercipi")));
    item("nqtde").SetAsFloat(1);
    item("astatus").SetAsString(QStringLiteral("E"));
    cdsItens.Post();
    MessageBox(QStringLiteral("RMA carregado com sucesso!"), QStringLiteral("Carregar RMA"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmLanNFeEntRetornoEmGarantiaRMA::ValidarCabecalho() {
    if (cdsItens.IsEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não foi informado nenhum item, informe o(s) item(s) e tente novamente."));
    TfrmLanNFeEntOutras::ValidarCabecalho();
}

std::unique_ptr<TGravacaoNotaLancada> TfrmLanNFeEntRetornoEmGarantiaRMA::CriarGravacao() {
    return std::make_unique<TGravacaoRetornoGarantiaRMA>(*FSessao, cdsDados, cdsItens, cdsPgtos, cdsCPCR,
                                                         cdsGerarContas, cdsNotasRef);
}
