#include "fmDlgSelecionarSolicitacoesCompras.h"

#include "uCompras.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <EncdDecd.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QScopeGuard>
#include <QTimeZone>
#include <QVBoxLayout>

namespace fmDlgSelecionarSolicitacoesCompras_impl {

using uCompras::Tx;
using TSelecao = TfrmDlgSelecionarSolicitacoesCompras;

const char* const ChaveEmProcesso = "DlgSelecionarSolicitacoesCompras.CheckBoxEmProcesso";
const char* const NaoAprovada =
    "Não é possível adicionar uma solicitação de compra que não foi aprovada ao pedido de compra";

enum TModo { mdNovoPedido, mdItemPedido, mdCotacao };

// The filter fields: caption, column, maximum length, prefix match (else contains).
const struct {
    const char* Titulo;
    const char* Campo;
    int Tamanho;
    bool Inicio;
} CamposFiltro[] = {{"F5. Código", "ACODPRODUTO", 14, false},
                    {"F6. Descrição", "ADESCRICAO", 55, false},
                    {"F7. Cód. Barras", "ACODBARRAS", 14, true},
                    {"F8. Referência", "AREFERENCIA", 100, true},
                    {"F9. Marca", "DESC_MARCA", 60, true}};

// The part that names what the target already has, the join to it and the
// conditions that leave those requests out; values go in as parameters.
struct TPartesModo {
    QString Primeira;
    QString Juncao;
    QString Exclusao;
};

TPartesModo PartesModo(TModo Modo) {
    switch (Modo) {
        case mdItemPedido:
            return {QStringLiteral(
                        "with ped as (select isol.solicitacao_compra_id, ip.pedido_id, ip.item_id from itemspedido ip "
                        "inner join itemspedido_solicitacoes isol on (isol.pedido_id = ip.pedido_id and "
                        "isol.acodproduto = ip.produto_id) where  ip.pedido_id = :pedido_id and ip.item_id = "
                        ":pedido_item_id ) "),
                    QStringLiteral(" left join ped pd on (pd.solicitacao_compra_id = sc.id) "),
                    QStringLiteral(" pd.pedido_id is null and  pd.item_id is null and ")};
        case mdCotacao:
            return {QStringLiteral("with cota as (select ci.cotacao_id, ci.acodproduto from cotacao c inner join "
                                   "cotacao_itens ci on (ci.cotacao_id = c.row_id) where  c.row_id = :cotacao_id  "
                                   "group by ci.cotacao_id, ci.acodproduto) "),
                    QStringLiteral(" left join cota ct on (ct.acodproduto = sc.codigo_produto) "),
                    QStringLiteral(" ct.cotacao_id is null and ")};
        case mdNovoPedido:
            break;
    }
    return {QStringLiteral("with ped as (select isol.solicitacao_compra_id, isol.pedido_id, isol.acodproduto from "
                           "pedidos pc inner join itemspedido_solicitacoes isol on (isol.pedido_id = pc.id)) "),
            QStringLiteral(" left join ped pd on (pd.solicitacao_compra_id = sc.id) "),
            QStringLiteral(" pd.pedido_id is null and  pd.acodproduto is null and ")};
}

// Where the candidate suppliers of a request come from, by the company setting.
QStringList JuncoesFornecedores(int Tipo) {
    const QString doProduto = QStringLiteral(" inner join fornecedor fr on (p.icodforn = fr.acodfornecedor)");
    const QString daLista = QStringLiteral(
        " inner join produtos_fornecedores pf on (p.acodproduto = pf.acodproduto and pf.acodempresa = p.acodempresa) "
        "inner join fornecedor fr on "
        "(pf.acodfornecedor = fr.acodfornecedor)");
    const QString daClasse = QStringLiteral(
        " inner join fornecedores_classes fc on (p.aclasse = fc.classe_id) inner join fornecedor fr on "
        "(fc.fornecedor_id = fr.acodfornecedor)");
    const QString daMarca = QStringLiteral(
        " inner join marcas_fornecedores mf on (p.marca_id = mf.marca_id) inner join fornecedor fr on "
        "(mf.cod_fornecedor = fr.acodfornecedor)");
    switch (Tipo) {
        case 1: return {doProduto};
        case 2: return {daLista};
        case 3: return {doProduto, daLista};
        case 4: return {daClasse};
        case 5: return {doProduto, daClasse};
        case 6: return {daMarca};
        case 7: return {doProduto, daMarca};
        default: return {};  // 0, and values no setting defines: no supplier
    }
}

// A value as the quotation screen reads it back: Base64 of its variant form,
// a line break after every 76 characters.
QString Serializado(const QVariant& Valor) {
    return QString::fromLatin1(EncodeBase64(TVarSerialization::Serialize(Valor), true));
}

QString DataIso(const TField& Campo) {
    if (Campo.IsNull()) return QString();
    const QDateTime local = ToQDateTime(Campo.AsDateTime());
    const int deslocamento = local.offsetFromUtc();
    QString texto = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (deslocamento == 0) return texto + u'Z';
    const int minutos = qAbs(deslocamento) / 60;
    return texto + (deslocamento < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QString::fromLatin1(Campo)).AsString(); }
double Numero(TDataSet& D, const char* Campo) { return D.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }

}  // namespace fmDlgSelecionarSolicitacoesCompras_impl

using namespace fmDlgSelecionarSolicitacoesCompras_impl;

TfrmDlgSelecionarSolicitacoesCompras::TfrmDlgSelecionarSolicitacoesCompras(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    if (Connection) {
        FSessao = Connection->NovaSessao(QStringLiteral("concurrency\nnowait\nread"));
        for (TztIBQuery* q : {&qrySolicitacoes, &qryFornecedores}) {
            q->SetDatabase(&FSessao->GetDatabase());
            q->SetTransaction(&FSessao->GetTransaction());
        }
    }
    cdsSolicitacoes.setObjectName(QStringLiteral("cdsSolicitacoes"));
    cdsSolicitacoes.SetProvider(&dspSolicitacoes);
    cdsFornecedores.SetProvider(&dspFornecedores);
    DSSolicitacoes.SetDataSet(&cdsSolicitacoes);
    CriarComponentes();
}

TfrmDlgSelecionarSolicitacoesCompras::~TfrmDlgSelecionarSolicitacoesCompras() {
    dbgSolicitacoes->SetDataSource(nullptr);
    // The choice is the station's, whatever the dialog's end.
    Guard([this] { GetLocalConfig().GravarBool(QString::fromLatin1(ChaveEmProcesso), chkEmProcesso->isChecked()); });
}

void TfrmDlgSelecionarSolicitacoesCompras::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgSelecionarSolicitacoesCompras"));
    SetCaption(Tx("Solicitações de compras..."));
    SetClientSize(900, 580);
    SetKeyPreview(true);
    auto* caixa = new QVBoxLayout(Corpo());
    caixa->setContentsMargins(8, 6, 8, 0);
    lblOla = new QLabel(Format(Tx("Olá! %s que bom te ver por aqui."), {uCompras::NomeUsuario()}), Corpo());
    lblOla->setObjectName(QStringLiteral("lblOla"));
    QFont negrito = lblOla->font();
    negrito.setBold(true);
    lblOla->setFont(negrito);
    lblExplicacao = new QLabel(
        Tx("Aqui você pode selecionar as solicitações de compras bastando marcar a caixa de seleção para incluí-las "
           "na cotação.\r\nObs.: Clique com o botão direito no grid para escolher as opções [MARCAR TODAS] ou "
           "[DESMARCAR TODAS] para facilitar a sua escolha.\r\n")
            .trimmed(),
        Corpo());
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    caixa->addWidget(lblOla);
    caixa->addWidget(lblExplicacao);

    auto* grupo = new QGroupBox(QStringLiteral("Filtrar por"), Corpo());
    auto* linha = new QHBoxLayout(grupo);
    cboFiltro = new QComboBox(grupo);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    for (const auto& c : CamposFiltro) cboFiltro->addItem(Tx(c.Titulo));
    edtFiltro = new TztEdit(grupo, QStringLiteral("edtFiltro"));
    btnLimpar = new TztButton(grupo, QStringLiteral("btnLimpar"));
    btnLimpar->SetCaption(QStringLiteral("<-- Limpar"));
    linha->addWidget(cboFiltro);
    linha->addWidget(edtFiltro, 1);
    linha->addWidget(btnLimpar);
    caixa->addWidget(grupo);
    chkOcultarNaoAprovadas = new QCheckBox(Tx("Ocultar Não Aprovadas"), Corpo());
    chkOcultarNaoAprovadas->setObjectName(QStringLiteral("chkOcultarNaoAprovadas"));
    chkOcultarNaoAprovadas->setChecked(true);
    chkEmProcesso = new QCheckBox(Tx("Listar as solicitações que estão [Em processo]?"), Corpo());
    chkEmProcesso->setObjectName(QStringLiteral("chkEmProcesso"));
    chkEmProcesso->setChecked(GetLocalConfig().LerBool(QString::fromLatin1(ChaveEmProcesso), true));
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkOcultarNaoAprovadas);
    caixas->addWidget(chkEmProcesso);
    caixas->addStretch();
    caixa->addLayout(caixas);

    dbgSolicitacoes = new TztDBGrid(Corpo(), QStringLiteral("dbgSolicitacoes"));
    dbgSolicitacoes->SetDataSource(&DSSolicitacoes);
    dbgSolicitacoes->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect |
                                dgAlwaysShowSelection);
    // The grid has no title bands: the product's and the request's columns say whose they are.
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"SELECIONADO", "...", 30},
                   {"ACODPRODUTO", "Código", 80},
                   {"ACODBARRAS", "Código barras", 110},
                   {"AREFERENCIA", "Referência", 90},
                   {"ADESCRICAO", "Descrição", 220},
                   {"DESC_MARCA", "Marca", 100},
                   {"AUNIDADE", "Und", 40},
                   {"QTDE", "Qtde", 60},
                   {"DESC_STATUS", "Status", 90},
                   {"DESC_STATUS_APROV", "Status Aprov.", 90},
                   {"DH_CRIACAO", "Data", 110},
                   {"CODIGO_SC", "Código", 90},
                   {"DESCRICAO_SC", "Descrição", 200}};
    for (const auto& c : colunas) {
        TColumn& coluna = dbgSolicitacoes->Columns().Add(QString::fromLatin1(c.Campo), Tx(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(qstrcmp(c.Campo, "SELECIONADO") != 0);
    }
    dbgSolicitacoes->Columns()[0].SetValueChecked(QStringLiteral("T"));
    dbgSolicitacoes->Columns()[0].SetValueUnchecked(QStringLiteral("F"));
    dbgSolicitacoes->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Texto(cdsSolicitacoes, "STATUS_APROV") != u'A') Estilo.Background = QColor(192, 192, 192);
        else if (Coluna.FieldName() != QLatin1String("SELECIONADO")) Estilo.Background = QColor(235, 235, 235);
    };
    AgruparColunas(dbgSolicitacoes->Columns(), Tx("Informações do Produto"),
                   {"ACODPRODUTO", "ACODBARRAS", "AREFERENCIA", "ADESCRICAO", "DESC_MARCA"});
    AgruparColunas(dbgSolicitacoes->Columns(), Tx("Informações da Solicitação de Compra"),
                   {"DH_CRIACAO", "CODIGO_SC", "DESCRICAO_SC"});
    caixa->addWidget(dbgSolicitacoes, 1);

    const auto acao = [this](TAction*& Acao, const char* Nome, const char* Titulo, const QKeySequence& Tecla,
                             std::function<void()> Executar) {
        Acao = new TAction(this, QString::fromLatin1(Nome));
        Acao->SetCaption(Tx(Titulo));
        Acao->SetShortCut(Tecla);
        Acao->OnExecute = [Executar](TAction&) { Executar(); };
        Acao->OnUpdate = [this](TAction& A) { A.SetEnabled(cdsSolicitacoes.Active() && !cdsSolicitacoes.IsEmpty()); };
        dbgSolicitacoes->addAction(Acao);
    };
    acao(actMarcarTodos, "actMarcarTodos", "Marcar Todos...", QKeySequence(Qt::CTRL | Qt::Key_M),
         [this] { MarcarTodos(true); });
    acao(actDesmarcarTodos, "actDesmarcarTodos", "Desmarcar Todos", QKeySequence(Qt::CTRL | Qt::Key_D),
         [this] { MarcarTodos(false); });
    acao(actMarcarSelecionados, "actMarcarSelecionados", "Marcar Selecionados",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [this] { MarcarSelecionados(true); });
    acao(actDesmarcarSelecionados, "actDesmarcarSelecionados", "Desmarcar Selecionados",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), [this] { MarcarSelecionados(false); });
    dbgSolicitacoes->setContextMenuPolicy(Qt::ActionsContextMenu);

    cdsSolicitacoes.OnFilterRecord = [this](TDataSet& D, bool& Aceito) { Aceito = Visivel(D); };
    cdsSolicitacoes.BeforeEdit = [this](TDataSet& D) {
        if (FMarcandoVarios || FPedidoId <= 0 || Texto(D, "STATUS_APROV") == u'A') return;
        throw uAppCore::EValidationError(Tx(NaoAprovada));
    };
    cdsSolicitacoes.AfterPost = [this](TDataSet&) {
        if (!FMarcandoVarios) AtualizarContador();
    };
    dbgSolicitacoes->OnTitleClick = [this](TColumn& Coluna) {
        if (!cdsSolicitacoes.Active()) return;
        const QString campo = Coluna.FieldName();
        const bool descendente = cdsSolicitacoes.IndexName() == QStringLiteral("idx_") + campo;
        const QString indice = QStringLiteral("idx_") + campo + (descendente ? QStringLiteral("$Desc") : QString());
        if (cdsSolicitacoes.IndexDefs().IndexOf(indice) < 0)
            cdsSolicitacoes.IndexDefs().Add(indice, campo, descendente ? TIndexOptions(ixDescending) : TIndexOptions());
        cdsSolicitacoes.SetIndexName(indice);
        dbgSolicitacoes->ClearSortMarkers();
        dbgSolicitacoes->SetSortMarker(Coluna, descendente ? smDown : smUp);
    };

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TSelecao::btnOkClick);
    Ligar(btnLimpar, &QPushButton::clicked, this, [this] {
        edtFiltro->SetText(QString());
        AplicarFiltro();
        edtFiltro->setFocus();
    });
    Ligar(edtFiltro, &QLineEdit::textChanged, this, [this] { AplicarFiltro(); });
    Ligar(cboFiltro, &QComboBox::activated, this, [this](int Campo) { SelecionarCampoFiltro(Campo); });
    Ligar(chkOcultarNaoAprovadas, &QCheckBox::toggled, this, [this] { AplicarFiltro(); });
    Ligar(chkEmProcesso, &QCheckBox::toggled, this, [this] { AplicarFiltro(); });
    cboFiltro->setCurrentIndex(FiltroDescricao);
    edtFiltro->SetMaxLength(CamposFiltro[FiltroDescricao].Tamanho);
}

void TfrmDlgSelecionarSolicitacoesCompras::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    edtFiltro->setFocus();
}

void TfrmDlgSelecionarSolicitacoesCompras::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key >= VK_F5 && Key <= VK_F9 && !(Shift & (ssShift | ssCtrl | ssAlt))) {
        SelecionarCampoFiltro(Key - VK_F5);
        Key = 0;
        return;
    }
    // The space bar marks the rows selected in the grid.
    if (Key == VK_SPACE && focusWidget() == dbgSolicitacoes && !Shift) {
        MarcarSelecionados(true);
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgSelecionarSolicitacoesCompras::LerParametros(const QJsonObject& Parametros) {
    const auto inteiro = [&](const char* Nome) {
        const QJsonValue v = Parametros.value(QString::fromLatin1(Nome));
        return v.isDouble() ? v.toInt() : -1;
    };
    FSelecionarTodos = Parametros.value(QStringLiteral("selecionar_todos")).toBool();
    FCotacaoId = inteiro("cotacao_id");
    FPedidoId = inteiro("pedido_id");
    if (FPedidoId > 0) {
        FPedidoItemId = inteiro("pedido_item_id");
        FPedidoCodProduto = Parametros.value(QStringLiteral("pedido_cod_produto")).toString();
    }
    // Only an order line lets the user see the requests still pending approval.
    chkOcultarNaoAprovadas->setVisible(FPedidoId > 0);
}

void TfrmDlgSelecionarSolicitacoesCompras::Carregar() {
    const TModo modo = FPedidoId > 0 ? mdItemPedido : FCotacaoId > 0 ? mdCotacao : mdNovoPedido;
    const TPartesModo partes = PartesModo(modo);
    const QString selecionado = !FSelecionarTodos        ? QStringLiteral("'F'")
                                : modo == mdNovoPedido ? QStringLiteral("'T'")
                                                       : QStringLiteral("case when sc.status_aprov = 'A' then 'T' else 'F' end");
    qrySolicitacoes.SQL().SetText(
        partes.Primeira + QStringLiteral("select cast(") + selecionado +
        QStringLiteral(
            " as char(1)) selecionado, sc.id id_sc, sc.codigo codigo_sc, sc.descricao descricao_sc, sc.dh_criacao, "
            "sc.dh_necessidade, sc.dh_limite, sc.codigo_produto acodproduto, sc.referencia_produto areferencia, "
            "sc.cod_barras_produto acodbarras, sc.descricao_produto adescricao, sc.unidade_produto aunidade, "
            "sc.status, p.icodforn, pe.nestoqatual, p.nestoquemin, p.nestoquemax, p.icodforn cod_ult_forn, "
            "f.arazaosocial nome_ult_forn, p.dultimacompra data_ult_compra, case sc.status when 'A' then 'Aberta' "
            "when 'P' then 'Em processo' when 'C' then 'Cancelada' when 'F' then 'Finalizada' end desc_status, case "
            "sc.status_aprov when 'P' then 'Pendente' when 'R' then 'Recusada' when 'A' then 'Aprovada' end "
            "desc_status_aprov, sc.status_aprov, coalesce(m.descricao, p.marca) desc_marca, sc.qtde from "
            "solicitacoes_compras sc inner join produtos p on (p.acodproduto = sc.codigo_produto and p.acodempresa = "
            "sc.acodempresa) inner join "
            "produtos_estoque pe on (pe.acodproduto = p.acodproduto and pe.acodempresa = p.acodempresa) left join "
            "marcas m on (m.id = p.marca_id) left join fornecedor f on (f.acodfornecedor = p.icodforn) ") +
        partes.Juncao + QStringLiteral(" where  sc.status in ('A','P') and  sc.codigo_produto is not null and ") +
        partes.Exclusao +
        (modo == mdItemPedido ? QStringLiteral(" sc.codigo_produto = :pedido_cod_produto and ") : QString()) +
        QStringLiteral("pe.setor_id = :setor_id and p.acodempresa = :acodempresa order by sc.dh_criacao"));
    TParams& p = cdsSolicitacoes.Params();
    p.Clear();
    const auto parametrosModo = [&](TParams& P) {
        if (modo == mdItemPedido) {
            P.CreateParam(ftInteger, QStringLiteral("pedido_id")).SetValue(FPedidoId);
            P.CreateParam(ftInteger, QStringLiteral("pedido_item_id")).SetValue(FPedidoItemId);
        } else if (modo == mdCotacao) {
            P.CreateParam(ftInteger, QStringLiteral("cotacao_id")).SetValue(FCotacaoId);
        }
        P.CreateParam(ftString, QStringLiteral("acodempresa")).SetAsString(uCompras::CodigoEmpresa());
    };
    parametrosModo(p);
    if (modo == mdItemPedido)
        p.CreateParam(ftString, QStringLiteral("pedido_cod_produto")).SetAsString(FPedidoCodProduto);
    p.CreateParam(ftInteger, QStringLiteral("setor_id")).SetValue(uCompras::SetorEstoqueCompras(TDBContext()));
    cdsSolicitacoes.Open();
    cdsSolicitacoes.FieldByName(QStringLiteral("CODIGO_SC")).SetDisplayFormat(QStringLiteral("000000000"));
    cdsSolicitacoes.FieldByName(QStringLiteral("DH_CRIACAO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    AtualizarContador();

    const int tipo = Config ? Config->GetTipoIncFornAutoCotacao() : 0;
    QStringList partesFornecedores;
    for (const QString& juncao : JuncoesFornecedores(tipo))
        partesFornecedores << QStringLiteral(
                                  "select distinct sc.id id_sc, sc.codigo_produto, fr.acodfornecedor, fr.arazaosocial, "
                                  "fr.afantasia, fr.afone, coalesce(fr.acgc, fr.acpf) cpf_cnpj, fr.atipo, fr.aemail, "
                                  "fr.cod_pais from solicitacoes_compras sc inner join produtos p on (p.acodproduto = "
                                  "sc.codigo_produto and p.acodempresa = sc.acodempresa) ") +
                                  juncao + partes.Juncao +
                                  QStringLiteral(" where  sc.status in ('A','P') and  sc.codigo_produto is not null "
                                                 "and ") +
                                  partes.Exclusao +
                                  QStringLiteral(" fr.acgc is not null and fr.aemail is not null and p.acodempresa "
                                                 "= :acodempresa");
    cdsFornecedores.Close();
    if (partesFornecedores.isEmpty()) return;
    qryFornecedores.SQL().SetText(partes.Primeira + partesFornecedores.join(QStringLiteral(" union ")));
    cdsFornecedores.Params().Clear();
    parametrosModo(cdsFornecedores.Params());
    cdsFornecedores.Open();
    cdsFornecedores.SetIndexFieldNames(QStringLiteral("id_sc;acodfornecedor"));
}

bool TfrmDlgSelecionarSolicitacoesCompras::Visivel(TDataSet& D) {
    const QString status = Texto(D, "STATUS").toUpper();
    if (chkEmProcesso->isChecked() ? status != u'A' && status != u'P' : status != u'A') return false;
    if (chkOcultarNaoAprovadas->isChecked() && Texto(D, "STATUS_APROV").toUpper() != u'A') return false;
    const QString texto = edtFiltro->Text().trimmed().toUpper();
    if (texto.isEmpty()) return true;
    // The typed text is compared as it stands: a quote or a % is only a character.
    const int campo = qBound(0, cboFiltro->currentIndex(), int(std::size(CamposFiltro)) - 1);
    const QString valor = Texto(D, CamposFiltro[campo].Campo).toUpper();
    return CamposFiltro[campo].Inicio ? valor.startsWith(texto) : valor.contains(texto);
}

void TfrmDlgSelecionarSolicitacoesCompras::AplicarFiltro() {
    if (!cdsSolicitacoes.Active()) return;
    if (cdsSolicitacoes.State() == dsEdit) cdsSolicitacoes.Post();
    cdsSolicitacoes.DisableControls();
    cdsSolicitacoes.SetFiltered(false);
    cdsSolicitacoes.SetFiltered(true);
    cdsSolicitacoes.EnableControls();
    AtualizarContador();
}

void TfrmDlgSelecionarSolicitacoesCompras::SelecionarCampoFiltro(int Campo) {
    if (Campo < 0 || Campo >= int(std::size(CamposFiltro)))
        throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa inválido"));
    cboFiltro->setCurrentIndex(Campo);
    edtFiltro->SetText(QString());
    edtFiltro->SetMaxLength(CamposFiltro[Campo].Tamanho);
    edtFiltro->SetOptions(Campo == FiltroCodBarras ? TFilterEditOptions(foNumeric) : foAlpha | foNumeric | foChar);
    AplicarFiltro();
    edtFiltro->setFocus();
}

QString TfrmDlgSelecionarSolicitacoesCompras::Contador() {
    int marcados = 0, mostrados = 0;
    if (cdsSolicitacoes.Active()) {
        const TBookmark atual = cdsSolicitacoes.GetBookmark();
        cdsSolicitacoes.DisableControls();
        for (cdsSolicitacoes.First(); !cdsSolicitacoes.Eof(); cdsSolicitacoes.Next()) {
            ++mostrados;
            if (Texto(cdsSolicitacoes, "SELECIONADO") == u'T') ++marcados;
        }
        if (cdsSolicitacoes.BookmarkValid(atual)) cdsSolicitacoes.GotoBookmark(atual);
        cdsSolicitacoes.EnableControls();
    }
    return Format(QStringLiteral("Qt: %d/%d"), {marcados, mostrados});
}

// The marks counted under the product's code.
void TfrmDlgSelecionarSolicitacoesCompras::AtualizarContador() {
    TColumns& colunas = dbgSolicitacoes->Columns();
    colunas[colunas.IndexOf(QStringLiteral("ACODPRODUTO"))].SetRodapeTexto(Contador());
}

void TfrmDlgSelecionarSolicitacoesCompras::MarcarTodos(bool Marcar) {
    if (!cdsSolicitacoes.Active()) return;
    TCursorGuard ampulheta;
    const TBookmark atual = cdsSolicitacoes.GetBookmark();
    FMarcandoVarios = true;
    cdsSolicitacoes.DisableControls();
    const auto fim = qScopeGuard([&] {
        if (cdsSolicitacoes.BookmarkValid(atual)) cdsSolicitacoes.GotoBookmark(atual);
        cdsSolicitacoes.EnableControls();
        FMarcandoVarios = false;
    });
    for (cdsSolicitacoes.First(); !cdsSolicitacoes.Eof(); cdsSolicitacoes.Next()) {
        if (Texto(cdsSolicitacoes, "STATUS_APROV") != u'A') continue;
        cdsSolicitacoes.Edit();
        cdsSolicitacoes.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(Marcar ? QStringLiteral("T") : QStringLiteral("F"));
        cdsSolicitacoes.Post();
    }
    AtualizarContador();
}

void TfrmDlgSelecionarSolicitacoesCompras::MarcarSelecionados(bool Marcar) {
    TBookmarkList& selecionadas = dbgSolicitacoes->SelectedRows();
    if (!cdsSolicitacoes.Active() || selecionadas.Count() == 0) return;
    const TBookmark atual = cdsSolicitacoes.GetBookmark();
    if (selecionadas.Count() == 1) {
        cdsSolicitacoes.GotoBookmark(selecionadas[0]);
        const bool aprovada = Texto(cdsSolicitacoes, "STATUS_APROV") == u'A';
        cdsSolicitacoes.GotoBookmark(atual);
        if (!aprovada)
            throw uAppCore::EValidationError(
                Tx("Não é possível selecionar uma solicitação de compra que não esteja aprovada"));
    }
    FCancelar = false;
    FMarcandoVarios = true;
    TfrmDlgStatus* status = MostrarStatus(Tx("Processando... Aguarde, por favor\r\nRegistros processados: 0"), false,
                                          selecionadas.Count(), [this](QObject*) {
                                              if (MessageBox(Tx("Tem certeza que deseja cancelar o processo?"),
                                                             Tx("Solicitações de compras"),
                                                             MB_YESNO | MB_ICONQUESTION) == IDYES)
                                                  FCancelar = true;
                                          });
    const auto fim = qScopeGuard([&] {
        FecharStatus(status);
        if (cdsSolicitacoes.BookmarkValid(atual)) cdsSolicitacoes.GotoBookmark(atual);
        FMarcandoVarios = false;
        AtualizarContador();
    });
    int alteradas = 0;
    for (int i = 0; i < selecionadas.Count() && !FCancelar; ++i) {
        cdsSolicitacoes.GotoBookmark(selecionadas[i]);
        if (Texto(cdsSolicitacoes, "STATUS_APROV") == u'A') {
            cdsSolicitacoes.Edit();
            cdsSolicitacoes.FieldByName(QStringLiteral("SELECIONADO"))
                .SetAsString(Marcar ? QStringLiteral("T") : QStringLiteral("F"));
            cdsSolicitacoes.Post();
            ++alteradas;
        }
        status->SetMensagem(Format(Tx("Processando... Aguarde, por favor \r\nRegistros processados: %d/%d"),
                                   {alteradas, selecionadas.Count()}));
    }
}

void TfrmDlgSelecionarSolicitacoesCompras::btnOkClick() {
    if (cdsSolicitacoes.Active() && (cdsSolicitacoes.State() == dsEdit || cdsSolicitacoes.State() == dsInsert))
        cdsSolicitacoes.Post();
    if (Contador().startsWith(QStringLiteral("Qt: 0/")))
        throw uAppCore::EValidationError(
            Tx("Nenhuma solicitação de compra foi selecionada. Verifique e tente novamente"));
    SetModalResult(mrOk);
}

void TfrmDlgSelecionarSolicitacoesCompras::PreencherResultado(QJsonObject& Resultado) {
    TCursorGuard ampulheta;
    dbgSolicitacoes->setEnabled(false);
    const auto fim = qScopeGuard([this] { dbgSolicitacoes->setEnabled(true); });
    QJsonArray produtos;
    // Objects already added stay in the answer when a later row is refused.
    const auto gravar = qScopeGuard([&] { Resultado.insert(QStringLiteral("produtos"), produtos); });
    const bool comFornecedores = cdsFornecedores.Active();
    TDataSet& d = cdsSolicitacoes;
    for (d.First(); !d.Eof(); d.Next()) {
        if (Texto(d, "SELECIONADO") != u'T') continue;
        if (Texto(d, "STATUS_APROV") != u'A') throw uAppCore::EValidationError(Tx(NaoAprovada));
        QJsonObject item;
        const int id = d.FieldByName(QStringLiteral("ID_SC")).AsInteger();
        item.insert(QStringLiteral("id_sc"), id);
        item.insert(QStringLiteral("codigo_sc"), d.FieldByName(QStringLiteral("CODIGO_SC")).AsInteger());
        item.insert(QStringLiteral("codigo"), Texto(d, "ACODPRODUTO"));
        item.insert(QStringLiteral("qtde"), Numero(d, "QTDE"));
        item.insert(QStringLiteral("icodforn"), Serializado(d.FieldByName(QStringLiteral("ICODFORN")).Value()));
        item.insert(QStringLiteral("nestoqatual"), Numero(d, "NESTOQATUAL"));
        item.insert(QStringLiteral("nestoquemin"), Numero(d, "NESTOQUEMIN"));
        item.insert(QStringLiteral("nestoquemax"), Numero(d, "NESTOQUEMAX"));
        item.insert(QStringLiteral("areferencia"), Texto(d, "AREFERENCIA"));
        item.insert(QStringLiteral("desc_marca"), Texto(d, "DESC_MARCA"));
        item.insert(QStringLiteral("acodbarras"), Texto(d, "ACODBARRAS"));
        item.insert(QStringLiteral("adescricao"), Texto(d, "ADESCRICAO"));
        item.insert(QStringLiteral("cod_ult_forn"), Serializado(d.FieldByName(QStringLiteral("COD_ULT_FORN")).Value()));
        item.insert(QStringLiteral("nome_ult_forn"), Serializado(d.FieldByName(QStringLiteral("NOME_ULT_FORN")).Value()));
        item.insert(QStringLiteral("data_ult_compra"), DataIso(d.FieldByName(QStringLiteral("DATA_ULT_COMPRA"))));
        item.insert(QStringLiteral("aunidade"), Texto(d, "AUNIDADE"));
        QJsonArray fornecedores;
        if (comFornecedores) {
            TDataSet& f = cdsFornecedores;
            for (f.First(); !f.Eof(); f.Next()) {
                if (f.FieldByName(QStringLiteral("ID_SC")).AsInteger() != id) continue;
                QJsonObject fornecedor;
                fornecedor.insert(QStringLiteral("acodfornecedor"), f.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger());
                for (const char* campo : {"arazaosocial", "afantasia", "aemail", "afone"})
                    fornecedor.insert(QString::fromLatin1(campo), Texto(f, campo).trimmed());
                fornecedor.insert(QStringLiteral("cpf_cnpj"),
                                  Texto(f, "COD_PAIS").trimmed() == QLatin1String("1058") ? Texto(f, "CPF_CNPJ").trimmed()
                                                                                          : QString());
                fornecedores.append(fornecedor);
            }
        }
        item.insert(QStringLiteral("fornecedores"), fornecedores);
        produtos.append(item);
    }
}

bool TfrmDlgSelecionarSolicitacoesCompras::Selecionar(QJsonObject& Parametros) {
    TFormPtr<TSelecao> f(TForm::Create<TSelecao>());
    f->LerParametros(Parametros);
    Parametros = QJsonObject();
    f->Carregar();
    f->AplicarFiltro();
    if (f->ShowModal() != mrOk) return false;
    f->PreencherResultado(Parametros);
    return true;
}
