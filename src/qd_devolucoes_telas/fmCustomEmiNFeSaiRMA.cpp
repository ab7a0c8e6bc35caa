#include "fmCustomEmiNFeSaiRMA.h"

#include "fmDlgPesquisaRMA.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uGravacaoNotaSaida.h>
#include <uLoteEstoque.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

namespace fmCustomEmiNFeSaiRMA_impl {

const QString SqlRMAPorNumero =
    QStringLiteral("select r.id, r.cliente_id, r.status, r.numero from rma r \r\nwhere r.numero = :numero and "
                   "r.acodempresa = :acodempresa");

const QString SqlItensRMA = QStringLiteral(
    "select\r\n r.id, r.acodproduto, 1.00 qtde, ni.npreco, ni.npercdesc, ni.npercipi\r\nfrom rma r\r\n inner join "
    "notas n on (r.nota_venda_id = n.id)\r\n inner join notas_items ni on (n.id = ni.nota_id and ni.acodproduto = "
    "r.acodproduto) \r\nwhere r.id = :rma_id");

void EditarNotaRMA(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

}  // namespace fmCustomEmiNFeSaiRMA_impl

using namespace fmCustomEmiNFeSaiRMA_impl;

TfrmCustomEmiNFeSaiRMA::TfrmCustomEmiNFeSaiRMA(QWidget* Owner) : TfrmEmiNFeSaiOutras(Owner) {
    setObjectName(QStringLiteral("frmCustomEmiNFeSaiRMA"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de Remessa Pra Conserto e/ou Reparo"));
    // The order kind means nothing here: its label names the RMA instead.
    for (QLabel* rotulo : findChildren<QLabel*>())
        if (rotulo->buddy() == cboTipoPedido) {
            rotulo->setText(QStringLiteral("No. RMA:"));
            rotulo->setBuddy(edtNumPed);
        }
    cboTipoPedido->setVisible(false);
    edtNumPed->setToolTip(QStringLiteral("Número do RMA (F3 pesquisa)"));
}

void TfrmCustomEmiNFeSaiRMA::AfterConstruction() {
    TfrmEmiNFeSaiOutras::AfterConstruction();
    if (TField* rma = cdsDados.FindField(QStringLiteral("RMA_ID"))) {
        auto anterior = rma->OnChange;
        rma->OnChange = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            CarregarRMA(&Campo);
        };
    }
    cdsItens.BeforeInsert = [this, anterior = cdsItens.BeforeInsert](TDataSet& D) {
        if (cdsDados.FieldByName(QStringLiteral("RMA_ID")).IsNull())
            throw uAppCore::EValidationError(QStringLiteral("Informe um RMA válido e tente novamente"));
        if (anterior) anterior(D);
    };
}

QString TfrmCustomEmiNFeSaiRMA::ObterSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo = '08' order by atipo, id");
}

void TfrmCustomEmiNFeSaiRMA::cdsDadosNovaNota() {
    TfrmEmiNFeSaiOutras::cdsDadosNovaNota();
    if (cdsDados.State() != dsInsert && cdsDados.State() != dsEdit) return;
    cdsDados.FieldByName(QStringLiteral("SETOR_ID")).SetAsInteger(9);
    cdsDados.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("2"));
    cdsDados.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("0"));
}

void TfrmCustomEmiNFeSaiRMA::CarregarSetores() {
    if (!Connection) return;
    FSetores = Connection->GetSessao()->NovaConsulta();
    FSetores->GetSQL().SetText(uRMANotas::SqlSetores());
    FSetores->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FSetores->ParamByName(QStringLiteral("id")).SetAsInteger(1000);
    FSetores->Open();
    DSSetores.SetDataSet(FSetores->GetDataSet());
}

void TfrmCustomEmiNFeSaiRMA::PesquisarPedido() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRMA::PesquisarTodos(dados)) return;
    EditarNotaRMA(cdsDados);
    cdsDados.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(dados->GetInteger(QStringLiteral("numero")));
}

void TfrmCustomEmiNFeSaiRMA::PedidoAlterado(TField& Campo) {
    if (Campo.FieldName().compare(QLatin1String("NUMERO"), Qt::CaseInsensitive) == 0) CarregarRMA(&Campo);
}

void TfrmCustomEmiNFeSaiRMA::Recusar(const QString& Mensagem, QWidget* Foco) {
    MessageBox(Mensagem, Caption(), MB_OK | MB_ICONERROR);
    if (Foco) Foco->setFocus();
    Abort();
}

void TfrmCustomEmiNFeSaiRMA::CarregarRMADe(TField* Campo, const QString& SqlRMA) {
    if (!Campo || FCarregando || Campo->IsNull()) return;
    if (Campo->FieldName().compare(QLatin1String("NUMERO"), Qt::CaseInsensitive) == 0)
        CarregarPorNumero(*Campo);
    else
        CarregarPorId(*Campo, SqlRMA);
}

// The number names an RMA of this company in the form's status; its id
// then loads it, and the number is cleared.
void TfrmCustomEmiNFeSaiRMA::CarregarPorNumero(TField& Campo) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlRMAPorNumero);
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(Campo.AsInteger());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("cliente_id")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("Erro: RMA sem código de cliente"));
    uRMANotas::ConferirStatus(NotaRMA(), q->FieldByName(QStringLiteral("status")).AsString());
    const int id = q->FieldByName(QStringLiteral("id")).AsInteger();
    EditarNotaRMA(cdsDados);
    cdsDados.FieldByName(QStringLiteral("RMA_ID")).SetAsInteger(id);
    Campo.Clear();
}

void TfrmCustomEmiNFeSaiRMA::CarregarPorId(TField& Campo, const QString& SqlRMA) {
    FCarregando = true;
    bool carregado = false;
    // A refused load leaves the note without the RMA: its save would
    // otherwise move an RMA whose data never reached the note.
    auto fim = qScopeGuard([this, &carregado] {
        if (!carregado) cdsDados.FieldByName(QStringLiteral("RMA_ID")).Clear();
        FCarregando = false;
    });
    TField& numero = cdsDados.FieldByName(QStringLiteral("NUMERO"));
    IConsultaPtr rma = Connection->GetSessao()->NovaConsulta();
    rma->GetSQL().SetText(SqlRMA);
    rma->ParamByName(QStringLiteral("id")).SetAsInteger(Campo.AsInteger());
    rma->Open();
    if (rma->IsEmpty()) {
        if (numero.AsInteger() != 0) Recusar(QString::fromUtf8("RMA não cadastrado"), edtNumPed);
        return;
    }
    const QString cfop = cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed();
    if (cfop.isEmpty())
        Recusar(QString::fromUtf8("Operação inválida. Por favor, informe a natureza da operação e tente novamente"),
                edtNumPed);
    try {
        uRMANotas::ConferirCFOPCarga(NotaRMA(), cfop);
    } catch (const uAppCore::EValidationError& e) {
        numero.Clear();
        Recusar(e.Message(), edtCFOP);
    }
    TField& cliente = cdsDados.FieldByName(QStringLiteral("ACODCLIENTE"));
    if (cliente.IsNull()) {
        const QVariant proposto = rma->GetFieldValue(QStringLiteral("acodcliente"));
        if (proposto.isNull() || !proposto.isValid()) {
            numero.Clear();
            Recusar(QStringLiteral("Informe o destinatário antes de carregar o RMA"), edtCFOP);
        }
        cliente.SetValue(proposto);
    }
    auto campo = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    EditarNotaRMA(cdsDados);
    campo("AOBSERVACAO").SetAsString(rma->GetFieldValue(QStringLiteral("descricao")).toString());
    campo("FRETE").SetAsString(QStringLiteral("9"));
    for (const char* nome : {"VALOR_FRETE", "NPESO_BRUTO", "NPESO_LIQ", "NVALORDESC"}) campo(nome).SetAsFloat(0);
    campo("VOLUMES").SetAsInteger(1);
    campo("VOLUMES_ESP").Clear();

    IConsultaPtr itens = Connection->GetSessao()->NovaConsulta();
    itens->GetSQL().SetText(SqlItensRMA);
    itens->ParamByName(QStringLiteral("rma_id")).SetAsInteger(Campo.AsInteger());
    itens->Open();
    for (; !itens->Eof(); itens->Next()) {
        auto linha = [&itens](const char* Nome) { return itens->GetFieldValue(QLatin1String(Nome)); };
        const QString produto = linha("acodproduto").toString();
        if (cdsItens.Locate(QStringLiteral("acodproduto"), produto))
            cdsItens.Edit();
        else {
            cdsItens.Append();
            cdsItens.FieldByName(QStringLiteral("acodproduto")).SetAsString(produto);
        }
        cdsItens.FieldByName(QStringLiteral("npreco")).SetValue(linha("npreco"));
        cdsItens.FieldByName(QStringLiteral("npercdesc")).SetValue(linha("npercdesc"));
        cdsItens.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1);
        cdsItens.FieldByName(QStringLiteral("astatus")).SetAsString(QStringLiteral("E"));
        cdsItens.FieldByName(QStringLiteral("npercipi")).SetValue(linha("npercipi"));
        cdsItens.Post();
    }
    AtualizarTotais();
    carregado = true;
}

QString TfrmCustomEmiNFeSaiRMA::ObterSQLInsertNota() { return TGravacaoNotaSaida::ObterSQLInsertNota(false, true); }

void TfrmCustomEmiNFeSaiRMA::ValidarCabecalho() {
    if (cdsDados.FieldByName(QStringLiteral("RMA_ID")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("Informe um RMA válido e tente novamente"));
    TfrmEmiNFeSaiOutras::ValidarCabecalho();
    try {
        uRMANotas::ConferirCFOPGravacao(NotaRMA(), cdsDados.FieldByName(QStringLiteral("CFOP")).AsString());
    } catch (const uAppCore::EValidationError& e) {
        cdsDados.FieldByName(QStringLiteral("NUMERO")).Clear();
        Recusar(e.Message(), edtCFOP);
    }
}

void TfrmCustomEmiNFeSaiRMA::BaixarEstoque(int NotaId) {
    TProdutos produtos(nullptr, FSessao->Contexto(), false, 0);
    if (cdsDados.FieldByName(QStringLiteral("RMA_ID")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("RMA não informado"));
    const int setor = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    const QString historico =
        Format(HistoricoEstoque(), {cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const QString classe = QLatin1String(metaObject()->className());
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    TLoteEstoque lote;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double qtde = cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat();
        lote.Adicionar(produto, setor, [&produtos, &classe, &historico, produto, qtde, setor, NotaId, data] {
            produtos.SetSetor(setor);
            if (!produtos.FindByKey(produto))
                throw Exception(
                    Format(QString::fromUtf8("Falha ao baixar o estoque. Produto '%s' não encontrado"), {produto}));
            if (auto log = GetLogger())
                log->Info(Format(QStringLiteral("%s: Atualizando o estoque do produto '%s'. BaixarReservados = %s; "
                                                "Qtde = %f; SetorId = %d"),
                                 {classe, produto, QStringLiteral("False"), -qtde, setor}));
            produtos.MovimentarNotaPeloPedido(historico, NotaId, data, -qtde, false);
        });
    }
    lote.Aplicar();
}

void TfrmCustomEmiNFeSaiRMA::ConcluirProcesso(int NotaId) {
    AvancarRMA(cdsDados.FieldByName(QStringLiteral("RMA_ID")).AsInteger(), NotaId);
    EmitirDocumento(NotaId);
}

void TfrmCustomEmiNFeSaiRMA::EmitirDocumento(int NotaId) { TfrmEmiNFeSaiOutras::ConcluirProcesso(NotaId); }
