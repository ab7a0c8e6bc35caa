#include "fmVisNotasEnt.h"

#include "uDadosLancamento.h"
#include "uTrocaItemNotaEntrada.h"

#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmProdutosUnidades.h>
#include <dmUsuarios.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgObterCodigoProduto.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmissaoEntrada.h>
#include <uQD_Proc.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmVisNotasEnt_impl {

// A field set without its reactions: the exchange must not run the entry
// screen's product look-up, which would take prices and taxes again.
void DefinirQuieto(TDataSet& D, const char* Campo, const QVariant& Valor) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    auto reacao = std::exchange(f.OnChange, nullptr);
    auto fim = qScopeGuard([&] { f.OnChange = std::move(reacao); });
    f.SetValue(Valor);
}

}  // namespace fmVisNotasEnt_impl

using namespace fmVisNotasEnt_impl;
using TrocaItemNotaEntrada::Consulta;

std::function<bool(QString&)> TfrmVisNotasEnt::ObterCodigoProduto;

TfrmVisNotasEnt::TfrmVisNotasEnt(QWidget* Owner) : TfrmCustomVisNotas(Owner, QStringLiteral("E")) {
    CriarComponentes();
}

TfrmVisNotasEnt::~TfrmVisNotasEnt() = default;

void TfrmVisNotasEnt::CriarComponentes() {
    setObjectName(QStringLiteral("frmVisNotasEnt"));
    SetCaption(QStringLiteral("Visualização de Notas de Entrada"));
    MostrarExcluirECancelar(true);
    // Saving writes the exchanged items only.
    actGravar->OnUpdate = [this](TAction& A) { A.SetEnabled(TemTrocasPendentes()); };
    actGravar->setVisible(true);

    popEtiquetas = new QMenu(this);
    popEtiquetas->setObjectName(QStringLiteral("popEtiquetas"));
    Ligar(popEtiquetas->addAction(QString::fromUtf8("Preço de Venda")), &QAction::triggered, this,
          [this] { btnEtiquetasClick(); });
    btnEtiquetas = new QToolButton(MainToolBar);
    btnEtiquetas->setObjectName(QStringLiteral("btnEtiquetas"));
    btnEtiquetas->setText(QStringLiteral("Etiquetas"));
    btnEtiquetas->setMenu(popEtiquetas);
    btnEtiquetas->setPopupMode(QToolButton::MenuButtonPopup);
    Ligar(btnEtiquetas, &QToolButton::clicked, this, [this] { btnEtiquetasClick(); });
    MainToolBar->addWidget(btnEtiquetas);
    tbRomaneio = new QToolButton(MainToolBar);
    tbRomaneio->setObjectName(QStringLiteral("tbRomaneio"));
    tbRomaneio->setText(QStringLiteral("Romaneio"));
    Ligar(tbRomaneio, &QToolButton::clicked, this, [this] { ImprimirRomaneio(2); });
    MainToolBar->addWidget(tbRomaneio);

    PageControl1->setTabText(PageControl1->indexOf(tsDuplicatas), QString::fromUtf8("Contas à pagar"));

    // The purchase price the cost update takes: the typed one is what the
    // note was recorded with; the average price stays a choice.
    auto* precos = new QHBoxLayout;
    precos->addWidget(new QLabel(QString::fromUtf8("Preço de compra:"), tsItens));
    radPrecoDigitado = new QRadioButton(QStringLiteral("Digitado"), tsItens);
    radPrecoDigitado->setObjectName(QStringLiteral("radPrecoDigitado"));
    radPrecoDigitado->setChecked(true);
    radPrecoDigitado->setEnabled(false);
    radPrecoCustoMedio = new QRadioButton(QString::fromUtf8("Preço Médio"), tsItens);
    radPrecoCustoMedio->setObjectName(QStringLiteral("radPrecoCustoMedio"));
    precos->addWidget(radPrecoDigitado);
    precos->addWidget(radPrecoCustoMedio);
    precos->addStretch(1);
    if (auto* itens = qobject_cast<QBoxLayout*>(tsItens->layout())) itens->addLayout(precos);

    actTrocarItem = new TAction(&ActionList1, QStringLiteral("actTrocarItem"));
    actTrocarItem->SetCaption(QStringLiteral("Trocar item"));
    actTrocarItem->OnExecute = [this](TAction&) { actTrocarItemExecute(); };
    actTrocarItem->OnUpdate = [this](TAction& A) {
        A.SetEnabled(NotaId() > 0 && UsuarioLogado &&
                     UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("TROCAR_ITEM_NF")));
    };
    auto* separador = new QAction(dbgItens);
    separador->setSeparator(true);
    dbgItens->addAction(separador);
    dbgItens->addAction(actTrocarItem);
}

QString TfrmVisNotasEnt::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('02', '03', '06', '07', '10') order by id");
}

void TfrmVisNotasEnt::ConfigurarColunasItens() {
    TColumns& colunas = dbgItens->Columns();
    colunas.Clear();
    for (auto [campo, titulo, largura] :
         std::initializer_list<std::tuple<const char*, const char*, int>>{{"ITEM_ID", "Item", 40},
                                                                          {"ACODPRODUTO", "Código", 80},
                                                                          {"DESCR_SERVICO", "Descrição", 300},
                                                                          {"AUNIDADE", "Un.", 40},
                                                                          {"NUNID_TRANS", "Fator", 60},
                                                                          {"NQTDE", "Qtde", 70},
                                                                          {"NQTDE_TRANS", "Qtde Un.", 70},
                                                                          {"NPRECO_TRANS", "Preço Un.", 90},
                                                                          {"NSUBTOTAL", "Subtotal", 90},
                                                                          {"NPERCDESC", "% Desc.", 60},
                                                                          {"NVALORLIQUIDO", "Vr. Líquido", 90},
                                                                          {"DESC_CFOP", "CFOP", 160},
                                                                          {"DESC_STATUS", "Status", 80}})
        colunas.Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(largura);
}

void TfrmVisNotasEnt::cdsDadosAfterOpen() {
    TfrmCustomVisNotas::cdsDadosAfterOpen();
    CarregarTitulosPagar();
}

void TfrmVisNotasEnt::CarregarTitulosPagar() {
    // The titles of an inbound note are payables.
    IConsultaPtr q = Consulta(*FSessao,
                              QStringLiteral("select cp.*, 0 dias from contaspagar cp where cp.nota_id = :nota_id "
                                             "order by cp.data_vencto, cp.desdobramento"),
                              {{QStringLiteral("nota_id"), NotaId()}});
    cdsDados.Edit();
    while (!cdsCPCR.IsEmpty()) cdsCPCR.Delete();
    for (q->First(); !q->Eof(); q->Next()) {
        cdsCPCR.Append();
        CopiarCampos(*q->GetDataSet(), cdsCPCR);
        cdsCPCR.Post();
    }
    cdsCPCR.First();
    cdsDados.Post();
    cdsDados.MergeChangeLog();
}

void TfrmVisNotasEnt::ProtegerDados() {
    TfrmCustomVisNotas::ProtegerDados();
    // The items take the exchange; the header follows them in memory.
    cdsItens.SetReadOnly(false);
    cdsDados.SetReadOnly(false);
}

// ---------------------------------------------------------------------------------------------------------------
// The exchange.
void TfrmVisNotasEnt::actTrocarItemExecute() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("TROCAR_ITEM_NF")))
        throw uAppCore::EValidationError(QStringLiteral("Acesso Negado"));
    const QString anterior = cdsItens.FieldByName(QStringLiteral("acodproduto_anterior")).AsString().trimmed();
    if (!anterior.isEmpty()) {
        IConsultaPtr q =
            Consulta(*FSessao,
                     QStringLiteral("select adescricao from produtos where acodproduto = :acodproduto and acodempresa "
                                    "= :acodempresa"),
                     {{QStringLiteral("acodproduto"), anterior}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
        if (MessageBox(Format(QString::fromUtf8("Este item já é o substituto do item: %s-%s, deseja continuar assim "
                                                "mesmo?"),
                              {anterior, q->IsEmpty() ? QString() : q->Fields()[0].AsString()}),
                       QStringLiteral("Trocar Item"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    QString codigo;
    const bool confirmado = ObterCodigoProduto ? ObterCodigoProduto(codigo) : TfrmDlgObterCodigoProduto::Obter(codigo);
    if (!confirmado) return;
    if (codigo.trimmed().isEmpty()) {
        MessageBox(QString::fromUtf8("Informe um produto válido e tente novamente"), QStringLiteral("Trocar item"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    // Posting an item of a viewer writes no recovery file.
    GravandoNota = true;
    auto fim = qScopeGuard([this] { GravandoNota = false; });
    cdsItens.Edit();
    try {
        DefinirQuieto(cdsItens, "acodproduto_anterior", cdsItens.FieldByName(QStringLiteral("acodproduto")).Value());
        DefinirQuieto(cdsItens, "acodproduto", codigo.trimmed());
        CarregarDadosProduto(codigo.trimmed(), QString(), 0);
        cdsItens.Post();
    } catch (...) {
        cdsItens.Cancel();
        throw;
    }
    FItensTrocados.insert(cdsItens.FieldByName(QStringLiteral("item_id")).AsInteger());
}

bool TfrmVisNotasEnt::CarregarDadosProduto(const QString& Codigo, const QString& ExprAliquotaICMS, int TipoCodigo) {
    (void)ExprAliquotaICMS;
    static const char* const Colunas[] = {"acodproduto", "areferencia", "acodbarras"};
    if (TipoCodigo < 0 || TipoCodigo > 2)
        throw EArgumentoInvalido(QString::fromUtf8("Tipo de código do produto não implementado."));
    const QString coluna = QLatin1String(Colunas[TipoCodigo]);
    IConsultaPtr q =
        Consulta(*FSessao,
                 QStringLiteral("select acodproduto, areferencia, acodbarras, adescricao from produtos "
                                "where ") +
                     coluna + QStringLiteral(" = :codigo and acodempresa = :acodempresa"),
                 {{QStringLiteral("codigo"), Codigo}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
    if (q->IsEmpty()) throw EArgumentoInvalido(QStringLiteral("Erro: Produto não localizado"));
    for (const char* c : Colunas)
        if (QLatin1String(c) != coluna) DefinirQuieto(cdsItens, c, q->FieldByName(QLatin1String(c)).Value());
    DefinirQuieto(cdsItens, "descr_servico", q->FieldByName(QStringLiteral("adescricao")).Value());
    return true;
}

void TfrmVisNotasEnt::PreencherOpcoesCusto(TBundle& Opcoes) {
    Opcoes.SetBoolean(QStringLiteral("atlz_pelo_custo_medio"), radPrecoCustoMedio->isChecked());
    for (const char* c : {"atlz_frete", "atlz_icms", "atlz_ipi"})
        Opcoes.SetBoolean(QLatin1String(c), cdsDados.FieldByName(QStringLiteral("l") + QLatin1String(c)).AsString() ==
                                                QStringLiteral("T"));
}

void TfrmVisNotasEnt::GravarLancamento() {
    cdsItens.CheckBrowseMode();
    if (FItensTrocados.isEmpty()) return;
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    try {
        TTrocaItemNotaEntrada troca(*FSessao, NotaId());
        PreencherOpcoesCusto(troca.Opcoes);
        troca.Gravar(cdsItens, FItensTrocados);
        FSessao->Commit();
    } catch (const EAbort&) {
        FSessao->Rollback();
        throw;
    } catch (const std::exception& E) {
        FSessao->Rollback();
        // The exchanges stay on the screen to be corrected or saved again.
        const auto* e = dynamic_cast<const Exception*>(&E);
        MessageBox(e ? e->Message() : QString::fromLocal8Bit(E.what()), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
        Abort();
    }
    FItensTrocados.clear();
    cdsDados.MergeChangeLog();
}

// ---------------------------------------------------------------------------------------------------------------
void TfrmVisNotasEnt::btnEtiquetasClick() {
    TFormPtr<TfrmDlgEscolheEtiquetas> dialogo(TForm::Create<TfrmDlgEscolheEtiquetas>());
    TProdutos produtos(nullptr, FSessao->Contexto(), false, 0);
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        if (!produtos.FindByKey(codigo))
            throw uAppCore::ERecNotFoundError(
                Format(QString::fromUtf8("Falha na tentativa de localizar o produto pelo código '%s'. Produto não "
                                         "encontrado"),
                       {codigo}));
        // NQTDE_TRANS, computed: a second cursor has no calculated fields.
        const double fator = itens.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
        const double qtde = itens.FieldByName(QStringLiteral("nqtde")).AsFloat() * (fator > 0 ? fator : 1);
        dialogo->AdicionarPorCodigo(codigo, qRound(qtde), QVariant::fromValue(produtos.GetPrecoVenda()));
    }
    dialogo->ShowModal();
}

// ---------------------------------------------------------------------------------------------------------------
QString TfrmVisNotasEnt::SQLTitulosExclusao() const {
    return QStringLiteral(
        "select cp.id, cp.documento, cp.desdobramento, cp.data_emissao,\r\n"
        "  cp.data_vencto, cp.valor_nominal, f.arazaosocial as razaosocial, f.acodfornecedor as "
        "codigo\r\n"
        "from contaspagar cp inner join fornecedor f on (cp.fornecedor_id = f.acodfornecedor)\r\n"
        "where cp.nota_id = :nota_id");
}

QString TfrmVisNotasEnt::TextoExclusao() const {
    return QString::fromUtf8("NF de Entrada Excluída: Fornecedor: %s-%s  Nota No.: %s  Valor: %s");
}

QString TfrmVisNotasEnt::TextoExclusaoTitulo() const {
    return QString::fromUtf8(
        "Titulo Excluído(Contas à Pagar): %s/%s Credor/Devedor: %s - %s - Emissão: %s Vencto: %s Valor: %m");
}

ExclusaoNotaLancada::TTitulosNota TfrmVisNotasEnt::TitulosExcluidos() const {
    return ExclusaoNotaLancada::TTitulosNota::Pagar;
}
