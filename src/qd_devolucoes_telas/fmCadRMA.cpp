#include "fmCadRMA.h"

#include "fmDlgPesquisaRMA.h"
#include "fmDlgPesquisaRmaMotivos.h"
#include "uReduzirJpeg.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <dmImageLists.h>
#include <dmRMA.h>
#include <dmUsuarios.h>
#include <dmEmpresas.h>
#include <fmDlgCadClienteSimplificado.h>
#include <fmDlgItensDocumento.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaNotaEntrada.h>
#include <fmDlgPesquisaNotas.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCore.h>
#include <uRMAAnexos.h>
#include <uVisNotasFormsFactory.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <IBSQL.h>

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace fmCadRMA_impl {

const char* const Documentos[] = {"Doc. Venda", "Doc. Entrada", "Doc. Remessa", "Doc. Retorno", "Doc. Saída"};
const char* const Chaves[] = {"CHAVE_ACESSO_VENDA", "CHAVE_ACESSO_ENTRADA", "CHAVE_ACESSO_REMESSA",
                              "CHAVE_ACESSO_RETORNO", "CHAVE_ACESSO_SAIDA"};
const char* const Sufixos[] = {"VENDA", "ENTRADA", "REMESSA", "RETORNO", "SAIDA"};
const char* const Botoes[] = {"Venda", "Entrada", "Remessa", "Retorno", "Saida"};
const char* const NotasIds[] = {"NOTA_VENDA_ID", "NOTA_ENTRADA_ID", "NOTA_REMESSA_ID", "NOTA_RETORNO_ID",
                                "NOTA_SAIDA_ID"};
// The sale, shipment and delivery are outbound notes; entry and return inbound.
bool Saida(int Indice) { return Indice % 2 == 0; }
constexpr int OpcoesNotaSaida = 213054;
constexpr int OpcoesNotaEntrada = 255999;

void SomenteLeitura(TDBEdit* E) {
    E->SetReadOnly(true);
    E->setFocusPolicy(Qt::NoFocus);
}

void Travar(QWidget* W, bool Travado) {
    if (auto* e = qobject_cast<TDBEdit*>(W)) e->SetReadOnly(Travado);
    if (auto* c = qobject_cast<QComboBox*>(W)) c->setEnabled(!Travado);
    W->setStyleSheet(Travado ? QStringLiteral("background-color: silver;") : QString());
}

}  // namespace fmCadRMA_impl

using namespace fmCadRMA_impl;

TfrmCadRMA::TfrmCadRMA(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

TfrmCadRMA::~TfrmCadRMA() {
    DSDados.SetDataSet(nullptr);
    delete FRMA;
}

void TfrmCadRMA::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadRMA"));
    SetCaption(QString::fromUtf8("Cadastro de RMA (Autorização de Retorno de Mercadoria)"));
    SetChavePrograma(QStringLiteral("RMA"));
    SetClientSize(1000, 640);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(12, 8, 12, 8);
    grade->setHorizontalSpacing(6);
    const auto rotulo = [painel](const QString& Texto) { return new QLabel(Texto, painel); };
    const auto campo = [this, painel](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(painel, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        if (Largura > 0) e->setFixedWidth(Largura);
        return e;
    };
    const auto busca = [painel](const char* Nome, const QString& Dica) {
        auto* b = new TSpeedButton(painel, QLatin1String(Nome));
        b->SetFlat(true);
        b->setToolTip(Dica);
        return b;
    };

    edtNumRMA = new TztEdit(painel, QStringLiteral("edtNumRMA"));
    edtNumRMA->SetOptions(foNumeric);
    edtNumRMA->SetMaxLength(10);
    edtNumRMA->setFixedWidth(100);
    edtNumRMA->setToolTip(QStringLiteral("Informe o número do RMA ou pressione F3 para pesquisar"));
    spdFindRMA = busca("spdFindRMA", QStringLiteral("Pesquisar RMA (F3)"));
    edtDhAbertura = campo("edtDhAbertura", "DH_ABERTURA", 150);
    SomenteLeitura(edtDhAbertura);
    edtCodMotivo = campo("edtCodMotivo", "COD_MOTIVO", 60);
    edtCodMotivo->setToolTip(QStringLiteral("Informe o código do motivo ou pressione F3 para pesquisar"));
    spdFindMotivo = busca("spdFindMotivo", QStringLiteral("Clique aqui para pesquisar o motivo"));
    edtDescrMotivo = campo("edtDescrMotivo", "DESCR_MOTIVO", 250);
    SomenteLeitura(edtDescrMotivo);
    edtNumRMAFabricante = campo("edtNumRMAFabricante", "NUM_RMA_FABRICANTE", 180);
    edtNumRMAFabricante->SetMaxLength(44);
    edtStatus = campo("edtStatus", "DESCR_STATUS", 200);
    SomenteLeitura(edtStatus);
    cboFinalidade = new TztDbValueCombobox(painel, QStringLiteral("cboFinalidade"));
    cboFinalidade->SetItems({QStringLiteral("Troca"), QStringLiteral("Conserto"), QString::fromUtf8("Devolução")});
    cboFinalidade->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    cboFinalidade->SetDataSource(&DSDados);
    cboFinalidade->SetDataField(QStringLiteral("FINALIDADE"));
    edtDhConclusao = campo("edtDhConclusao", "DH_CONCLUSAO", 150);
    SomenteLeitura(edtDhConclusao);
    edtCpfCnpj = campo("edtCpfCnpj", "CPF_CNPJ", 150);
    edtCpfCnpj->setToolTip(QString::fromUtf8("Informe o CPF ou CNPJ do cliente\n\nObs.: Campo Obrigatório"));
    spdFindCliente = busca("spdFindCliente", QStringLiteral("Pesquisar cliente"));
    edtCodCliente = campo("edtCodCliente", "CLIENTE_ID", 70);
    SomenteLeitura(edtCodCliente);
    edtNomeCliente = campo("edtNomeCliente", "NOME_CLIENTE", 0);
    SomenteLeitura(edtNomeCliente);
    memDescricao = new TDBMemo(painel);
    memDescricao->setObjectName(QStringLiteral("memDescricao"));
    memDescricao->SetDataSource(&DSDados);
    memDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    memDescricao->setFixedHeight(60);

    int l = 0;
    grade->addWidget(rotulo(QStringLiteral("Número")), l, 0, 1, 2);
    grade->addWidget(rotulo(QStringLiteral("Data/Hora Abertura")), l, 2);
    grade->addWidget(rotulo(QStringLiteral("Motivo")), l, 3, 1, 3);
    grade->addWidget(rotulo(QString::fromUtf8("Nº RMA fabricante")), l, 6);
    ++l;
    grade->addWidget(edtNumRMA, l, 0);
    grade->addWidget(spdFindRMA, l, 1);
    grade->addWidget(edtDhAbertura, l, 2);
    grade->addWidget(edtCodMotivo, l, 3);
    grade->addWidget(spdFindMotivo, l, 4);
    grade->addWidget(edtDescrMotivo, l, 5);
    grade->addWidget(edtNumRMAFabricante, l, 6);
    ++l;
    grade->addWidget(rotulo(QStringLiteral("Status")), l, 0, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Finalidade")), l, 3, 1, 3);
    grade->addWidget(rotulo(QString::fromUtf8("Data/Hora Conclusão")), l, 6);
    ++l;
    grade->addWidget(edtStatus, l, 0, 1, 3);
    grade->addWidget(cboFinalidade, l, 3, 1, 3);
    grade->addWidget(edtDhConclusao, l, 6);
    ++l;
    grade->addWidget(rotulo(QStringLiteral("CPF / CNPJ")), l, 0, 1, 2);
    grade->addWidget(rotulo(QStringLiteral("Cliente")), l, 2);
    grade->addWidget(rotulo(QStringLiteral("Nome / Razão Social")), l, 3, 1, 4);
    ++l;
    grade->addWidget(edtCpfCnpj, l, 0);
    grade->addWidget(spdFindCliente, l, 1);
    grade->addWidget(edtCodCliente, l, 2);
    grade->addWidget(edtNomeCliente, l, 3, 1, 4);
    ++l;
    grade->addWidget(rotulo(QStringLiteral("Descrição")), l, 0, 1, 7);
    ++l;
    grade->addWidget(memDescricao, l, 0, 1, 7);
    ++l;
    pgcPaginas = new QTabWidget(painel);
    pgcPaginas->setObjectName(QStringLiteral("pgcPaginas"));
    pgcPaginas->addTab(CriarPaginaDocumentos(), QStringLiteral("Documentos"));
    pgcPaginas->addTab(CriarPaginaAnexos(), QStringLiteral("Anexos"));
    pgcPaginas->addTab(CriarPaginaHistorico(), QStringLiteral("Histórico"));
    grade->addWidget(pgcPaginas, l, 0, 1, 7);
    grade->setRowStretch(l, 1);
    grade->setColumnStretch(6, 1);
    AdicionarAoCorpo(painel);

    Ligar(edtNumRMA, &TztCustomEdit::Exit, this, [this] { CarregarNumero(); });
    Ligar(spdFindRMA, &QToolButton::clicked, this, [this] { PesquisarRMA(); });
    Ligar(spdFindMotivo, &QToolButton::clicked, this, [this] { PesquisarMotivo(); });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
}

QWidget* TfrmCadRMA::CriarPaginaDocumentos() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    const char* const cabecalho[] = {"", "Chave de acesso", "No. Documento", "Modelo", "Série", "Data"};
    for (int c = 0; c < 6; ++c) grade->addWidget(new QLabel(QString::fromUtf8(cabecalho[c]), pagina), 0, c);
    for (int i = 0; i < 5; ++i) {
        grade->addWidget(new QLabel(QString::fromUtf8(Documentos[i]), pagina), i + 1, 0);
        edtChave[i] = new TDBEdit(pagina, QStringLiteral("edtChave%1").arg(QLatin1String(Sufixos[i])));
        edtChave[i]->SetDataSource(&DSDados);
        edtChave[i]->SetDataField(QLatin1String(Chaves[i]));
        edtChave[i]->SetMaxLength(44);
        edtChave[i]->setFixedWidth(330);
        edtChave[i]->setToolTip(QStringLiteral("Informe aqui a chave de acesso da NF-e ou do cupom"));
        grade->addWidget(edtChave[i], i + 1, 1);
        spdFindDoc[i] = new TSpeedButton(pagina, QStringLiteral("spdFind") + QLatin1String(Botoes[i]));
        spdFindDoc[i]->SetFlat(true);
        spdFindDoc[i]->setToolTip(QStringLiteral("Clique para pesquisar o documento"));
        spdVerDoc[i] = new TSpeedButton(pagina, QStringLiteral("spdVer") + QLatin1String(Botoes[i]));
        spdVerDoc[i]->SetFlat(true);
        spdVerDoc[i]->setToolTip(QStringLiteral("Clique para visualizar o documento"));
        grade->addWidget(spdFindDoc[i], i + 1, 6);
        grade->addWidget(spdVerDoc[i], i + 1, 7);
        Ligar(spdFindDoc[i], &QToolButton::clicked, this, [this, i] { PesquisarDocumento(i); });
        Ligar(spdVerDoc[i], &QToolButton::clicked, this, [this, i] { VerDocumento(i); });
        const QString s = QLatin1String(Sufixos[i]);
        int c = 2;
        for (const QString& f : {QStringLiteral("NUM_DOC_") + s, QStringLiteral("MODELO_") + s,
                                 QStringLiteral("SERIE_") + s,
                                 i == 0 ? QStringLiteral("DT_EMISSAO_VENDA") : QStringLiteral("DATA_") + s}) {
            auto* e = new TDBEdit(pagina, QStringLiteral("edt%1").arg(f));
            e->SetDataSource(&DSDados);
            e->SetDataField(f);
            e->setFixedWidth(c == 2 ? 100 : c == 5 ? 100 : 60);
            if (i == 0 && c == 5)
                edtDtEmissaoVenda = e;
            else
                SomenteLeitura(e);
            grade->addWidget(e, i + 1, c++);
        }
    }
    auto* titulo = new QLabel(QString::fromUtf8("Informações do produto"), pagina);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grade->addWidget(titulo, 6, 0, 1, 6);
    grade->addWidget(new QLabel(QStringLiteral("Código"), pagina), 7, 0);
    auto* linha = new QHBoxLayout;
    edtCodProduto = new TDBEdit(pagina, QStringLiteral("edtCodProduto"));
    edtCodProduto->SetDataSource(&DSDados);
    edtCodProduto->SetDataField(QStringLiteral("ACODPRODUTO"));
    edtCodProduto->setFixedWidth(110);
    edtCodProduto->setToolTip(QStringLiteral("Informe o código do produto ou pressione F3 para pesquisar"));
    linha->addWidget(edtCodProduto);
    spdFindProduto = new TSpeedButton(pagina, QStringLiteral("spdFindProduto"));
    spdFindProduto->SetFlat(true);
    spdFindProduto->setToolTip(QStringLiteral("Clique aqui para pesquisar o produto"));
    linha->addWidget(spdFindProduto);
    edtDescrProduto = new TDBEdit(pagina, QStringLiteral("edtDescrProduto"));
    edtDescrProduto->SetDataSource(&DSDados);
    edtDescrProduto->SetDataField(QStringLiteral("DESCR_PRODUTO"));
    SomenteLeitura(edtDescrProduto);
    linha->addWidget(edtDescrProduto, 1);
    grade->addLayout(linha, 7, 1, 1, 3);
    grade->addWidget(new QLabel(QString::fromUtf8("Nº Série"), pagina), 7, 4);
    edtNumSerie = new TDBEdit(pagina, QStringLiteral("edtNumSerie"));
    edtNumSerie->SetDataSource(&DSDados);
    edtNumSerie->SetDataField(QStringLiteral("NUM_SERIE"));
    edtNumSerie->SetMaxLength(44);
    edtNumSerie->setToolTip(QStringLiteral("Informe aqui o número de série do produto"));
    grade->addWidget(edtNumSerie, 7, 5);
    grade->setRowStretch(8, 1);
    grade->setColumnStretch(8, 1);
    return pagina;
}

QWidget* TfrmCadRMA::CriarPaginaAnexos() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    grdAnexos = new QTableWidget(0, 4, pagina);
    grdAnexos->setObjectName(QStringLiteral("grdAnexos"));
    grdAnexos->setHorizontalHeaderLabels({QStringLiteral("Data/Hora"), QStringLiteral("Descrição"),
                                          QStringLiteral("Nome do Arquivo"), QStringLiteral("Nome Usuário")});
    grdAnexos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAnexos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAnexos->horizontalHeader()->setStretchLastSection(true);
    grdAnexos->setColumnWidth(0, 140);
    grdAnexos->setColumnWidth(1, 280);
    grdAnexos->setColumnWidth(2, 220);
    grade->addWidget(grdAnexos, 0, 0, 1, 6);
    grade->addWidget(new QLabel(QString::fromUtf8("Assunto / Descrição"), pagina), 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("Anexo"), pagina), 1, 1);
    edtDescricaoAnexo = new TztEdit(pagina, QStringLiteral("edtDescricaoAnexo"));
    edtDescricaoAnexo->SetMaxLength(100);
    edtDescricaoAnexo->setFixedWidth(280);
    edtAnexo = new TztEdit(pagina, QStringLiteral("edtAnexo"));
    edtAnexo->setReadOnly(true);
    btnSelecionarAnexo = new QPushButton(QStringLiteral("..."), pagina);
    btnSelecionarAnexo->setObjectName(QStringLiteral("btnSelecionarAnexo"));
    btnSelecionarAnexo->setFixedWidth(30);
    btnInserirAnexo = new QPushButton(QStringLiteral("Inserir"), pagina);
    btnInserirAnexo->setObjectName(QStringLiteral("btnInserirAnexo"));
    btnAbrirAnexo = new QPushButton(QStringLiteral("Abrir"), pagina);
    btnAbrirAnexo->setObjectName(QStringLiteral("btnAbrirAnexo"));
    btnExcluirAnexo = new QPushButton(QStringLiteral("Excluir"), pagina);
    btnExcluirAnexo->setObjectName(QStringLiteral("btnExcluirAnexo"));
    grade->addWidget(edtDescricaoAnexo, 2, 0);
    grade->addWidget(edtAnexo, 2, 1);
    grade->addWidget(btnSelecionarAnexo, 2, 2);
    grade->addWidget(btnInserirAnexo, 2, 3);
    grade->addWidget(btnAbrirAnexo, 2, 4);
    grade->addWidget(btnExcluirAnexo, 2, 5);
    grade->setColumnStretch(1, 1);
    Ligar(btnSelecionarAnexo, &QPushButton::clicked, this, [this] { EscolherAnexo(); });
    Ligar(btnInserirAnexo, &QPushButton::clicked, this, [this] { InserirAnexo(); });
    Ligar(btnAbrirAnexo, &QPushButton::clicked, this, [this] { AbrirAnexo(); });
    Ligar(btnExcluirAnexo, &QPushButton::clicked, this, [this] { ExcluirAnexo(); });
    Ligar(grdAnexos, &QTableWidget::cellDoubleClicked, this, [this](int, int) { AbrirAnexo(); });
    return pagina;
}

QWidget* TfrmCadRMA::CriarPaginaHistorico() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    grdHistorico = new QTableWidget(0, 4, pagina);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    grdHistorico->setHorizontalHeaderLabels({QStringLiteral("Data/Hora"), QStringLiteral("Status"),
                                             QStringLiteral("Nome Usuário"), QStringLiteral("Observações")});
    grdHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistorico->horizontalHeader()->setStretchLastSection(true);
    grdHistorico->setWordWrap(true);
    grdHistorico->setColumnWidth(0, 140);
    grdHistorico->setColumnWidth(1, 180);
    grdHistorico->setColumnWidth(2, 130);
    grade->addWidget(grdHistorico, 0, 0);
    return pagina;
}

void TfrmCadRMA::FormCreate() {
    FRMA = new TRMA(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FRMA);
    FRMA->FindByNumero(-1);
    DSDados.SetDataSet(&FRMA->GetDataSet());
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    for (TSpeedButton* b : {spdFindRMA, spdFindMotivo, spdFindCliente, spdFindProduto}) b->SetGlyph(glifo);
    QPixmap ver;
    CarregarImagemDaBarra(31, ver);
    for (int i = 0; i < 5; ++i) {
        spdFindDoc[i]->SetGlyph(glifo);
        spdVerDoc[i]->SetGlyph(ver);
        // A list without the view image still shows a button to press.
        if (ver.isNull()) spdVerDoc[i]->setText(QStringLiteral("Ver"));
    }
    if (TField* cpf = FRMA->GetDataSet().FindField(QStringLiteral("CPF_CNPJ")))
        cpf->OnValidate = [this, anterior = cpf->OnValidate](TField& Campo) {
            if (anterior) anterior(Campo);
            ConferirClienteNovo(Campo);
        };
    SetBotaoPesquisa(spdFindRMA);
    pgcPaginas->setCurrentIndex(0);
}

void TfrmCadRMA::Exibir() {
    ExigirDireito(QStringLiteral("RMA"), &TPermissoes::PodeConsultar);
    TForm::Create<TfrmCadRMA>()->Show();
}

void TfrmCadRMA::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadRMA::CarregarNumero() {
    if (IncluindoRegistro()) return;
    Bloquear();
    const QString texto = edtNumRMA->Text().trimmed();
    if (texto.isEmpty()) return;
    ExigirConsulta();
    if (!FRMA->FindByNumero(texto)) {
        AtualizarDetalhes();
        MostrarAviso(QStringLiteral("Registro não encontrado"));
        edtNumRMA->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    edtNumRMA->SetText(QStringLiteral("%1").arg(FRMA->GetNumero(), 10, 10, QLatin1Char('0')));
    Bloquear();
    AtualizarDetalhes();
}

// Each note linked settles the key of the step before it; user 0 may
// still change them all.
void TfrmCadRMA::Bloquear() {
    QList<QWidget*> venda = {edtChave[0], edtDtEmissaoVenda, edtCodProduto, edtCpfCnpj, cboFinalidade};
    for (QWidget* w : venda) Travar(w, false);
    for (int i = 1; i < 4; ++i) Travar(edtChave[i], false);
    TDataSet& d = FRMA->GetDataSet();
    if (!d.Active() || d.IsEmpty() || d.State() == dsInsert) return;
    if (UsuarioLogado && VarToInt(UsuarioLogado->GetCodigo()) == 0) return;
    if (!FRMA->GetNotaSaidaId().isNull()) Travar(edtChave[3], true);
    if (!FRMA->GetNotaRetornoId().isNull()) Travar(edtChave[2], true);
    if (!FRMA->GetNotaRemessaId().isNull()) Travar(edtChave[1], true);
    if (!FRMA->GetNotaEntradaId().isNull())
        for (QWidget* w : venda) Travar(w, true);
}

void TfrmCadRMA::AtualizarDetalhes() {
    grdHistorico->setRowCount(0);
    grdAnexos->setRowCount(0);
    TDataSet& d = FRMA->GetDataSet();
    if (!d.Active() || d.IsEmpty() || d.State() == dsInsert) return;
    for (const QString& linha : FRMA->Historico()) {
        const QStringList p = linha.split(u'|');
        const int r = grdHistorico->rowCount();
        grdHistorico->insertRow(r);
        for (int c = 0; c < 4 && c < p.size(); ++c) grdHistorico->setItem(r, c, new QTableWidgetItem(p[c]));
    }
    grdHistorico->resizeRowsToContents();
    TIBSQL q;
    q.SetDatabase(&FSessao->GetDatabase());
    q.SetTransaction(&FSessao->GetTransaction());
    q.SQL().SetText(QStringLiteral("select a.id, a.data_hora, a.descricao, a.nome_arquivo, coalesce(u.anomeusuario, '') "
                                   "from rma_anexos a left join usuarios u on (a.usuario_id = u.acodusuario) where "
                                   "a.rma_id = :rma_id order by a.data_hora, a.id"));
    q.ParamByName(QStringLiteral("rma_id")).SetAsInteger(FRMA->GetId());
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int r = grdAnexos->rowCount();
        grdAnexos->insertRow(r);
        auto* data = new QTableWidgetItem(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), q.Fields()[1].AsDateTime()));
        data->setData(Qt::UserRole, q.Fields()[0].AsInteger());
        grdAnexos->setItem(r, 0, data);
        for (int c = 2; c <= 4; ++c) grdAnexos->setItem(r, c - 1, new QTableWidgetItem(q.Fields()[c].AsString()));
    }
}

void TfrmCadRMA::PesquisarRMA() {
    ExigirConsulta();
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRMA::PesquisarTodos(dados)) return;
    edtNumRMA->setEnabled(true);
    edtNumRMA->SetText(QString::number(dados->GetInteger(QStringLiteral("numero"))));
    CarregarNumero();
}

void TfrmCadRMA::PesquisarMotivo() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRmaMotivos::Pesquisar(dados)) return;
    FRMA->SetCodMotivo(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadRMA::PesquisarCliente() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    FRMA->SetCpfCnpj(dados->GetString(QStringLiteral("cpf_cnpj")));
}

void TfrmCadRMA::PesquisarDocumento(int Indice) {
    ExigirDireito(Saida(Indice) ? QStringLiteral("NOTASSAIDA") : QStringLiteral("NOTASCOMPRA"),
                  &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    bool escolhido = false;
    if (Indice == 0 && FRMA->GetClienteId() > 0)
        escolhido = TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(dados, FRMA->GetClienteId(), OpcoesNotaSaida);
    else if (Saida(Indice))
        escolhido = TfrmDlgPesquisaNotaSaida::Pesquisar(dados, OpcoesNotaSaida);
    else
        escolhido = TfrmDlgPesquisaNotaEntrada::Pesquisar(dados, OpcoesNotaEntrada);
    if (!escolhido) return;
    TDataSet& d = FRMA->GetDataSet();
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    const QString chave = VarToStr(dados->GetVariant(QStringLiteral("chave_acesso"))).trimmed();
    switch (Indice) {
        case 0: FRMA->SetChaveAcessoVenda(chave); break;
        case 1: FRMA->SetChaveAcessoEntrada(chave); break;
        case 2: FRMA->SetChaveAcessoRemessa(chave); break;
        case 3: FRMA->SetChaveAcessoRetorno(chave); break;
        default: FRMA->SetChaveAcessoSaida(chave); break;
    }
}

void TfrmCadRMA::VerDocumento(int Indice) {
    const TField* nota = FRMA->GetDataSet().FindField(QLatin1String(NotasIds[Indice]));
    if (!nota || nota->IsNull()) return;
    TVisNotasFormsFactory::AbrirNota(nota->AsInteger());
}

void TfrmCadRMA::ConferirClienteNovo(TField& Campo) {
    QString numero = Campo.AsString();
    numero.remove(QRegularExpression(QStringLiteral("\\D")));
    if (numero.size() != 11 && numero.size() != 14) return;  // the object refuses it with its message
    const TDBContext ctx = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    TIBSQL q;
    q.SetDatabase(ctx.Database);
    q.SetTransaction(ctx.Transaction);
    q.SQL().SetText(numero.size() == 11
                        ? QStringLiteral("select c.acodcliente, c.anome, c.aapelido from cliente c where c.acpf = "
                                         ":cpf_cnpj and c.acodempresa = :empresa")
                        : QStringLiteral("select c.acodcliente, c.anome, c.aapelido from cliente c where c.acgc = "
                                         ":cpf_cnpj and c.acodempresa = :empresa"));
    q.ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    q.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q.ExecQuery();
    if (!q.Eof()) return;
    if (MessageBox(QString::fromUtf8("Cliente não cadastrado. Deseja cadastrá-lo agora?"), QStringLiteral("Erro"),
                   MB_YESNO | MB_ICONERROR) != IDYES)
        Abort();
    IBundlePtr cliente;
    if (!TfrmDlgCadClienteSimplificado::Cadastrar(cliente, numero, false, true, false)) Abort();
}

// The sale's key first: the product must be one of its lines.
void TfrmCadRMA::PesquisarProduto() {
    if (!IncluindoRegistro()) ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    if (FRMA->GetChaveAcessoVenda().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe o documento de venda e tente novamente!"));
    IBundlePtr dados;
    // Linked to its sale, the RMA's product is one of that note's lines.
    const bool vinculado = FRMA->GetNotaVendaId().toInt() > 0;
    if (vinculado ? !TfrmDlgItensDocumento::ListarPorChave(FRMA->GetChaveAcessoVenda().trimmed(), dados)
                  : !TfrmDlgPesquisaProduto::Pesquisar(dados, 7))
        return;
    FRMA->SetCodProduto(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadRMA::Incluir() {
    TfrmCadDataSet::Incluir();
    edtNumRMA->setEnabled(false);
    edtNumRMA->SetText(QStringLiteral("(Auto)"));
    Bloquear();
    AtualizarDetalhes();
    edtCpfCnpj->setFocus(Qt::OtherFocusReason);
}

void TfrmCadRMA::Gravar() {
    AplicarAlteracoes(FRMA->GetDataSet());
    if (FSessao) FSessao->GetTransaction().CommitRetaining();
    // Read again: the status and the other looked-up names follow the row
    // saved. The memo gives up the focus first, or it would write its text
    // back into the fresh row.
    edtNumRMA->setEnabled(true);
    edtNumRMA->setFocus(Qt::OtherFocusReason);
    FRMA->FindByKey(FRMA->GetId());
    edtNumRMA->setEnabled(true);
    spdFindRMA->setEnabled(true);
    edtNumRMA->SetText(QStringLiteral("%1").arg(FRMA->GetNumero(), 10, 10, QLatin1Char('0')));
    Bloquear();
    AtualizarDetalhes();
    edtNumRMA->setFocus(Qt::OtherFocusReason);
    MessageBox(QStringLiteral("Registro salvo com sucesso"),
               QString::fromUtf8("Cadastro de RMA (Autorização de Retorno de Mercadoria)"), MB_OK | MB_ICONINFORMATION);
}

void TfrmCadRMA::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"))) return;
    TDataSet& ds = FRMA->GetDataSet();
    ds.Delete();
    AplicarAlteracoes(ds);
    if (FSessao) FSessao->GetTransaction().CommitRetaining();
    edtNumRMA->SetText(QString());
    edtNumRMA->setEnabled(true);
    spdFindRMA->setEnabled(true);
    AtualizarDetalhes();
    edtNumRMA->setFocus(Qt::OtherFocusReason);
}

void TfrmCadRMA::Cancelar() {
    if (!Confirmar(QStringLiteral("Quer realmente cancelar as alterações?"), QString::fromUtf8("Alteração"))) return;
    TfrmCadDataSet::Cancelar();
    FRMA->FindByNumero(-1);
    edtNumRMA->setEnabled(true);
    edtNumRMA->SetText(QString());
    spdFindRMA->setEnabled(true);
    Bloquear();
    AtualizarDetalhes();
    edtNumRMA->setFocus(Qt::OtherFocusReason);
}

void TfrmCadRMA::DSDadosStateChange() {
    TfrmCadDataSet::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    const bool editando = ds && EmEdicao(*ds);
    edtNumRMA->setEnabled(!editando);
    spdFindRMA->setEnabled(!editando);
}

void TfrmCadRMA::EscolherAnexo() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Selecione o arquivo a anexar"), QString(),
                                                               TRMAAnexos::FiltroArquivos());
    if (!arquivo.isEmpty()) edtAnexo->SetText(arquivo);
}

// The file goes to the database at once, in the screen's transaction, with
// its history line; an RMA not saved yet has no place for it.
void TfrmCadRMA::InserirAnexo() {
    const auto erro = [](const QString& Texto) { MessageBox(Texto, QStringLiteral("Erro"), MB_OK | MB_ICONERROR); };
    TDataSet& d = FRMA->GetDataSet();
    if (!d.Active() || d.IsEmpty() || d.State() == dsInsert) {
        erro(QStringLiteral("Grave o RMA antes de anexar arquivos."));
        return;
    }
    const QString caminho = edtAnexo->Text().trimmed();
    QFile arquivo(caminho);
    if (caminho.isEmpty() || !arquivo.exists()) {
        erro(QStringLiteral("O arquivo a ser anexado não foi localizado"));
        return;
    }
    const QString nome = QFileInfo(caminho).fileName();
    QByteArray conteudo;
    try {
        // The type and the name first: a large file of a refused type is never read.
        TRMAAnexos::ValidarArquivo(nome, TRMAAnexos::EhJpeg(nome) ? 1 : arquivo.size());
        if (!arquivo.open(QIODevice::ReadOnly)) {
            erro(QStringLiteral("O arquivo a ser anexado não pôde ser lido: %1").arg(arquivo.errorString()));
            return;
        }
        conteudo = arquivo.readAll();
        if (TRMAAnexos::EhJpeg(nome)) conteudo = ReduzirJpeg(conteudo);
        TRMAAnexos::Anexar(FRMA->GetId(), edtDescricaoAnexo->Text(), nome, conteudo, -1, FSessao->Contexto());
        FSessao->GetTransaction().CommitRetaining();
    } catch (const Exception& e) {
        if (FSessao) FSessao->GetTransaction().RollbackRetaining();
        MessageBox(e.Message(), QStringLiteral("Anexar arquivos"), MB_OK | MB_ICONERROR);
        return;
    }
    edtDescricaoAnexo->SetText(QString());
    edtAnexo->SetText(QString());
    AtualizarDetalhes();
}

void TfrmCadRMA::AbrirAnexo() {
    const int linha = grdAnexos->currentRow();
    if (linha < 0 || !grdAnexos->item(linha, 0)) return;
    const int id = grdAnexos->item(linha, 0)->data(Qt::UserRole).toInt();
    const QString caminho = TRMAAnexos::GravarParaAbrir(id, FSessao->Contexto());
    if (!TServicos::Shell().Abrir(caminho))
        MostrarAviso(QStringLiteral("Nenhum programa abriu o anexo \"%1\"").arg(QFileInfo(caminho).fileName()));
}

void TfrmCadRMA::ExcluirAnexo() {
    const int linha = grdAnexos->currentRow();
    if (linha < 0 || !grdAnexos->item(linha, 0)) return;
    if (MessageBox(QStringLiteral("Confirma a exclusão do anexo?"), QStringLiteral("Excluir Anexo"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        TRMAAnexos::Excluir(grdAnexos->item(linha, 0)->data(Qt::UserRole).toInt(), -1, FSessao->Contexto());
        FSessao->GetTransaction().CommitRetaining();
    } catch (...) {
        FSessao->GetTransaction().RollbackRetaining();
        throw;
    }
    AtualizarDetalhes();
}

void TfrmCadRMA::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* f = ActiveControl();
        if (f == edtNumRMA) {
            PesquisarRMA();
            Key = 0;
            return;
        }
        if (f == edtCodMotivo) {
            PesquisarMotivo();
            Key = 0;
            return;
        }
        if (f == edtCpfCnpj) {
            PesquisarCliente();
            Key = 0;
            return;
        }
        if (f == edtCodProduto) {
            PesquisarProduto();
            Key = 0;
            return;
        }
        for (int i = 0; i < 5; ++i)
            if (f == edtChave[i]) {
                PesquisarDocumento(i);
                Key = 0;
                return;
            }
        if (f == edtAnexo) {
            EscolherAnexo();
            Key = 0;
            return;
        }
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}
