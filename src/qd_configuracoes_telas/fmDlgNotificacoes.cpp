#include "fmDlgNotificacoes.h"

#include "fmPopUp.h"

#include <uTituloPrograma.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uNotificacoes.h>
#include <uQueryExecutor.h>
#include <uTypes.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace fmDlgNotificacoes_impl {

const QString Secao = QStringLiteral("Miscelaneas");
const QString ChaveOrdem = QStringLiteral("NotificacoesQuindoraOrdenamento");
const QString ChaveExibicao = QStringLiteral("NotificacoesQuindoraExibicao");
enum { ExibirTudo = 0, ExibirLidas = 1, ExibirNaoLidas = 2 };

QPointer<TfrmDlgNotificacoes> Unica;

int UsuarioAtual() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

}  // namespace fmDlgNotificacoes_impl

using namespace fmDlgNotificacoes_impl;

TfrmDlgNotificacoes::TfrmDlgNotificacoes(QWidget* Owner) : TForm(Owner) { CriarComponentes(); }

TfrmDlgNotificacoes::~TfrmDlgNotificacoes() {
    // Filter and order survive the program through the station file.
    Guard([&] {
        TIniFile& ini = GetLocalConfig().Arquivo();
        ini.WriteInteger(Secao, ChaveOrdem, cboOrdem->currentIndex());
        ini.WriteInteger(Secao, ChaveExibicao, cboExibicao->currentIndex());
    });
    IBEvents1.OnEventAlert = nullptr;
    DSNotificacoes.OnDataChange = nullptr;
    dbgNotificacoes->SetDataSource(nullptr);
}

TfrmDlgNotificacoes* TfrmDlgNotificacoes::Instancia() { return Unica.data(); }

void TfrmDlgNotificacoes::Exibir() {
    if (!Unica) {
        // Owned by the application: it goes when the program ends, storing its filter and order.
        Unica = TForm::Create<TfrmDlgNotificacoes>();
        Ligar(qApp, &QCoreApplication::aboutToQuit, Unica.data(), [] { delete Unica.data(); });
    }
    Unica->Show();
    Unica->raise();
}

void TfrmDlgNotificacoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgNotificacoes"));
    SetCaption(QStringLiteral("Central de notificações"));
    SetBorderStyle(bsDialog);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetKeyPreview(true);
    SetClientSize(889, 609);

    // Left panel: the inbox and its count.
    auto* pnlCaixas = new QFrame(this);
    pnlCaixas->setObjectName(QStringLiteral("pnlCaixas"));
    pnlCaixas->setFrameShape(QFrame::StyledPanel);
    pnlCaixas->setFixedWidth(170);
    auto* imgCaixa = new QLabel(pnlCaixas);
    imgCaixa->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(32, 32));
    auto* lblCaixa = new QLabel(QStringLiteral("Caixa de Entrada"), pnlCaixas);
    QFont negrito = lblCaixa->font();
    negrito.setBold(true);
    lblCaixa->setFont(negrito);
    lblQtdeNotificacoes = new QLabel(QStringLiteral("0"), pnlCaixas);
    lblQtdeNotificacoes->setObjectName(QStringLiteral("lblQtdeNotificacoes"));
    lblQtdeNotificacoes->setFont(negrito);
    auto* caixas = new QVBoxLayout(pnlCaixas);
    caixas->addWidget(imgCaixa, 0, Qt::AlignHCenter);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(lblCaixa);
    titulo->addWidget(lblQtdeNotificacoes);
    titulo->addStretch();
    caixas->addLayout(titulo);
    caixas->addStretch();

    cboExibicao = new QComboBox(this);
    cboExibicao->setObjectName(QStringLiteral("cboExibicao"));
    cboExibicao->addItems({QStringLiteral("Tudo"), QStringLiteral("Lidas"), QStringLiteral("Não lidas")});
    cboOrdem = new QComboBox(this);
    cboOrdem->setObjectName(QStringLiteral("cboOrdem"));
    cboOrdem->addItems({QStringLiteral("Data (Ascendente)"), QStringLiteral("Assunto (Ascendente)"),
                        QStringLiteral("Data (Descendente)"), QStringLiteral("Assunto (Descendente)")});
    edtPesquisar = new QLineEdit(this);
    edtPesquisar->setObjectName(QStringLiteral("edtPesquisar"));
    edtPesquisar->setClearButtonEnabled(true);

    actMarcarTodasComoLida = new TAction(&Acoes, QStringLiteral("actMarcarTodasComoLida"));
    actMarcarTodasComoLida->SetCaption(QStringLiteral("Marcar como lida(s)"));
    actSelecionarTodas = new TAction(&Acoes, QStringLiteral("actSelecionarTodas"));
    actSelecionarTodas->SetCaption(QStringLiteral("Selecionar Todas"));
    actDesativarNotificacao = new TAction(&Acoes, QStringLiteral("actDesativarNotificacao"));
    actDesativarNotificacao->SetCaption(QStringLiteral("Desativar notificação"));
    actExcluirNotificacao = new TAction(&Acoes, QStringLiteral("actExcluirNotificacao"));
    actExcluirNotificacao->SetCaption(QStringLiteral("Excluir Notificação"));
    actMarcarComoLida = new TAction(&Acoes, QStringLiteral("actMarcarComoLida"));
    actMarcarComoLida->SetCaption(QStringLiteral("Marcar como lida"));
    for (TAction* a : Acoes.Actions()) a->OnUpdate = [this](TAction&) { AtualizarAcoes(); };
    actMarcarTodasComoLida->OnExecute = [this](TAction&) { actMarcarTodasComoLidaExecute(); };
    actSelecionarTodas->OnExecute = [this](TAction&) { actSelecionarTodasExecute(); };
    actDesativarNotificacao->OnExecute = [this](TAction&) { DesativarNotificacao(); };
    actExcluirNotificacao->OnExecute = [this](TAction&) { actExcluirNotificacaoExecute(); };
    actMarcarComoLida->OnExecute = [this](TAction&) { MarcarComoLida(); };

    dbgNotificacoes = new TDBGrid(this, QStringLiteral("dbgNotificacoes"));
    dbgNotificacoes->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                                dgAlwaysShowSelection | dgMultiSelect);
    dbgNotificacoes->SetReadOnly(true);
    dbgNotificacoes->SetDataSource(&DSNotificacoes);
    dbgNotificacoes->Columns().Add(QStringLiteral("NOME_NOTIF")).SetVisible(false);
    TColumn& assunto = dbgNotificacoes->Columns().Add(QStringLiteral("ASSUNTO"), QStringLiteral("Assunto"));
    assunto.SetWidth(500);
    assunto.SetRodapeContagem(QStringLiteral("Qtde: %d"));
    dbgNotificacoes->Columns().Add(QStringLiteral("DH_EVENTO"), QStringLiteral("Data/Hora")).SetWidth(150);
    dbgNotificacoes->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        Estilo.Bold = cdsNotificacoes.FieldByName(QStringLiteral("LIDO")).AsString() != u"T";
        // A notification no longer configured shows in dark red.
        Estilo.Foreground = cdsNotificacoes.FieldByName(QStringLiteral("NOTIF_ATIVA")).AsInteger() < 1
                                ? QColor(0x80, 0x33, 0x33)
                                : QColor(Qt::darkBlue);
    };
    popNotificacoes = new QMenu(this);
    popNotificacoes->setObjectName(QStringLiteral("popNotificacoes"));
    popNotificacoes->addAction(actSelecionarTodas);
    popNotificacoes->addSeparator();
    popNotificacoes->addAction(actDesativarNotificacao);
    popNotificacoes->addAction(actExcluirNotificacao);
    dbgNotificacoes->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgNotificacoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        Acoes.UpdateActions();
        popNotificacoes->popup(dbgNotificacoes->viewport()->mapToGlobal(Ponto));
    });

    lblQtdeNotificacoesSelecionadas = new QLabel(this);
    lblQtdeNotificacoesSelecionadas->setObjectName(QStringLiteral("lblQtdeNotificacoesSelecionadas"));
    lblQtdeNotificacoesSelecionadas->setVisible(false);
    btnMarcarComoLidoNaoLido = new QPushButton(QStringLiteral("Lido / Não Lido"), this);
    btnMarcarComoLidoNaoLido->setObjectName(QStringLiteral("btnMarcarComoLidoNaoLido"));
    btnMarcarComoLidoNaoLido->setEnabled(false);
    btnMarcarTodosComoLido = new QPushButton(actMarcarTodasComoLida->Caption(), this);
    btnMarcarTodosComoLido->setObjectName(QStringLiteral("btnMarcarTodosComoLido"));
    auto* btnMarcarComoLida = new QPushButton(actMarcarComoLida->Caption(), this);
    btnMarcarComoLida->setObjectName(QStringLiteral("btnMarcarComoLida"));
    Ligar(btnMarcarComoLidoNaoLido, &QPushButton::clicked, this, &TfrmDlgNotificacoes::btnMarcarComoLidoNaoLidoClick);
    Ligar(btnMarcarTodosComoLido, &QPushButton::clicked, this, [this] { actMarcarTodasComoLida->Execute(); });
    Ligar(btnMarcarComoLida, &QPushButton::clicked, this, [this] { actMarcarComoLida->Execute(); });
    // The buttons follow their actions' rules.
    Ligar(actMarcarTodasComoLida, &QAction::changed, btnMarcarTodosComoLido,
          [this] { btnMarcarTodosComoLido->setEnabled(actMarcarTodasComoLida->Enabled()); });
    Ligar(actMarcarComoLida, &QAction::changed, btnMarcarComoLida, [this, btnMarcarComoLida] {
        btnMarcarComoLida->setEnabled(actMarcarComoLida->Enabled());
        btnMarcarComoLida->setVisible(actMarcarComoLida->Visible());
    });

    auto* lblConteudo = new QLabel(QStringLiteral("Conteúdo das notificações"), this);
    lblConteudo->setFont(negrito);
    memConteudoNotificacao = new QPlainTextEdit(this);
    memConteudoNotificacao->setObjectName(QStringLiteral("memConteudoNotificacao"));
    memConteudoNotificacao->setReadOnly(true);
    auto* pnlRodape = new QLabel(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")), this);
    pnlRodape->setEnabled(false);
    pnlRodape->setAlignment(Qt::AlignCenter);

    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Filtrar"), this), 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Ordenar por"), this), 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Pesquisar"), this), 0, 2);
    filtros->addWidget(cboExibicao, 1, 0);
    filtros->addWidget(cboOrdem, 1, 1);
    filtros->addWidget(edtPesquisar, 1, 2);
    filtros->setColumnStretch(2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblQtdeNotificacoesSelecionadas);
    botoes->addStretch();
    botoes->addWidget(btnMarcarComoLida);
    botoes->addWidget(btnMarcarComoLidoNaoLido);
    botoes->addWidget(btnMarcarTodosComoLido);
    auto* direita = new QVBoxLayout;
    direita->addLayout(filtros);
    direita->addWidget(dbgNotificacoes, 3);
    direita->addLayout(botoes);
    direita->addWidget(lblConteudo);
    direita->addWidget(memConteudoNotificacao, 2);
    direita->addWidget(pnlRodape);
    auto* geral = new QHBoxLayout(this);
    geral->addWidget(pnlCaixas);
    geral->addLayout(direita, 1);
    setTabOrder(cboExibicao, cboOrdem);
    setTabOrder(cboOrdem, edtPesquisar);
    setTabOrder(edtPesquisar, dbgNotificacoes);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    Timer1.setSingleShot(false);
    Ligar(&Timer1, &QTimer::timeout, this, &TfrmDlgNotificacoes::Timer1Timer);

    // Data path: the inbox's query in a transaction of its own, read through
    // its provider into the client table the grid shows.
    cdsNotificacoes.setObjectName(QStringLiteral("cdsNotificacoes"));
    cdsNotificacoes.SetPacketRecords(100);
    cdsNotificacoes.SetProvider(&FCaixa.Provedor());
    cdsNotificacoes.AfterOpen = [this](TDataSet&) { AtualizarContador(); };
    cdsNotificacoes.AfterDelete = [this](TDataSet&) { AtualizarContador(); };
    cdsNotificacoes.BeforeScroll = [this](TDataSet&) { Timer1.stop(); };
    cdsNotificacoes.OnFilterRecord = [this](TDataSet& D, bool& Aceita) { Aceita = AceitaPesquisa(D); };
    cdsNotificacoes.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind Tipo,
                                              TReconcileAction& Acao) {
        UltimoErroAplicacao = E.Message();
        Application->ShowException(E);
        Acao = Tipo == ukDelete ? raCancel : raAbort;
    };
    DSNotificacoes.SetDataSet(&cdsNotificacoes);
    DSNotificacoes.OnDataChange = [this](QObject*, TField* Campo) {
        MostrarConteudo();
        if (Campo || ListaVazia() || cboExibicao->currentIndex() == ExibirLidas || MarcandoLeitura) return;
        Timer1.start();
    };
    Ligar(dbgNotificacoes, &TDBGrid::SelectedRowsChanged, this, &TfrmDlgNotificacoes::AtualizarSelecao);

    IBEvents1.Events().Add(QStringLiteral("NOTIF_EVENT"));
    IBEvents1.OnEventAlert = [this](const QString& Evento, int, bool&) {
        if (Evento.compare(QStringLiteral("NOTIF_EVENT"), Qt::CaseInsensitive) == 0) Atualizar();
    };

    Ligar(cboExibicao, &QComboBox::activated, this, &TfrmDlgNotificacoes::cboExibicaoChange);
    Ligar(cboOrdem, &QComboBox::activated, this, &TfrmDlgNotificacoes::cboOrdemChange);
    Ligar(edtPesquisar, &QLineEdit::textChanged, this, &TfrmDlgNotificacoes::edtPesquisarChange);
}

void TfrmDlgNotificacoes::FormCreate() {
    TIniFile& ini = GetLocalConfig().Arquivo();
    cboOrdem->setCurrentIndex(qBound(0, ini.ReadInteger(Secao, ChaveOrdem, 2), 3));
    cboExibicao->setCurrentIndex(qBound(0, ini.ReadInteger(Secao, ChaveExibicao, ExibirTudo), 2));
    TIBDatabase& banco = Connection->Database1;
    FCaixa.Conectar(banco);
    IBEvents1.SetDatabase(&banco);
    IBEvents1.RegisterEvents();
}

void TfrmDlgNotificacoes::FormShow() { cboExibicaoChange(); }

void TfrmDlgNotificacoes::FormClose(TCloseAction& Action) { Action = caHide; }

bool TfrmDlgNotificacoes::ListaVazia() const { return !cdsNotificacoes.Active() || cdsNotificacoes.IsEmpty(); }

void TfrmDlgNotificacoes::cboExibicaoChange() {
    btnMarcarComoLidoNaoLido->setEnabled(true);
    actMarcarTodasComoLida->SetEnabled(false);
    Atualizar();
    actMarcarTodasComoLida->SetEnabled(cboExibicao->currentIndex() == ExibirNaoLidas);
    AtualizarAcoes();
}

void TfrmDlgNotificacoes::Atualizar() {
    Timer1.stop();
    const int exibicao = cboExibicao->currentIndex();
    if (exibicao != ExibirTudo && cdsNotificacoes.Active()) cdsNotificacoes.MergeChangeLog();
    QStringList condicoes{QStringLiteral("un.usuario_id = :usuario_id")};
    QVariantMap parametros{{QStringLiteral("usuario_id"), UsuarioAtual()}};
    if (exibicao != ExibirTudo) {
        condicoes << QStringLiteral("un.lido = :lido");
        parametros.insert(QStringLiteral("lido"), exibicao == ExibirLidas ? QStringLiteral("T") : QStringLiteral("F"));
    }
    const bool marcando = std::exchange(MarcandoLeitura, true);  // opening is not the user moving
    const auto restaurar = qScopeGuard([&] { MarcandoLeitura = marcando; });
    AbrirConsultaComCondicoes(FCaixa.Consulta(), cdsNotificacoes, condicoes, parametros);
    if (FCaixa.Transacao().InTransaction()) FCaixa.Transacao().Commit();
    cdsNotificacoes.First();
    cboOrdemChange();
}

void TfrmDlgNotificacoes::cboOrdemChange() {
    static const struct {
        const char* Campo;
        const char* Direcao;
    } pares[] = {{"dh_evento", "Asc"}, {"assunto", "Asc"}, {"dh_evento", "Desc"}, {"assunto", "Desc"}};
    const int i = cboOrdem->currentIndex();
    if (i < 0 || i > 3) return;
    Ordenar(QString::fromLatin1(pares[i].Campo), QString::fromLatin1(pares[i].Direcao));
}

void TfrmDlgNotificacoes::Ordenar(const QString& Campo, const QString& Direcao) {
    if (!cdsNotificacoes.Active()) return;
    cdsNotificacoes.DisableControls();
    const auto reativar = qScopeGuard([&] { cdsNotificacoes.EnableControls(); });
    const QString nome = QStringLiteral("idx_") + Campo + u'$' + Direcao;
    if (cdsNotificacoes.IndexDefs().IndexOf(nome) < 0) {
        TIndexOptions opcoes = ixCaseInsensitive;
        if (nome.endsWith(QStringLiteral("$Desc"))) opcoes |= ixDescending;
        cdsNotificacoes.AddIndex(nome, Campo, opcoes);
    }
    cdsNotificacoes.SetIndexName(nome);
}

void TfrmDlgNotificacoes::AtualizarContador() {
    // The count ignores the search filter: it is the size of the inbox.
    TClientDataSet clone;
    clone.CloneCursor(cdsNotificacoes, true);
    lblQtdeNotificacoes->setText(QString::number(clone.RecordCount()));
}

void TfrmDlgNotificacoes::AtualizarSelecao() {
    const int n = dbgNotificacoes->SelectedRows().Count();
    lblQtdeNotificacoesSelecionadas->setText(QStringLiteral("%1 Notificações Selecionadas").arg(n));
    lblQtdeNotificacoesSelecionadas->setVisible(n > 0);
    AtualizarAcoes();
}

void TfrmDlgNotificacoes::AtualizarAcoes() {
    const bool vazia = ListaVazia();
    if (cboExibicao->currentIndex() == ExibirNaoLidas)
        actMarcarTodasComoLida->SetEnabled(dbgNotificacoes->SelectedRows().Count() > 0);
    actSelecionarTodas->SetEnabled(!vazia);
    actDesativarNotificacao->SetEnabled(!vazia);
    actExcluirNotificacao->SetEnabled(!vazia);
    actMarcarComoLida->SetVisible(!vazia && cboExibicao->currentIndex() == ExibirNaoLidas);
    actMarcarComoLida->SetEnabled(!vazia);
}

void TfrmDlgNotificacoes::MostrarConteudo() {
    memConteudoNotificacao->setPlainText(
        ListaVazia() ? QString() : cdsNotificacoes.FieldByName(QStringLiteral("CONTEUDO")).AsString());
}

bool TfrmDlgNotificacoes::AceitaPesquisa(TDataSet& DataSet) const {
    if (FPesquisa.isEmpty()) return true;
    return DataSet.FieldByName(QStringLiteral("ASSUNTO")).AsString().toUpper().contains(FPesquisa) ||
           DataSet.FieldByName(QStringLiteral("CONTEUDO")).AsString().toUpper().contains(FPesquisa);
}

void TfrmDlgNotificacoes::edtPesquisarChange() {
    const QString texto = edtPesquisar->text();
    FPesquisa = texto.trimmed().isEmpty() ? QString() : texto.toUpper();
    cdsNotificacoes.SetFiltered(false);
    if (!FPesquisa.isEmpty()) cdsNotificacoes.SetFiltered(true);
    AtualizarAcoes();
}

void TfrmDlgNotificacoes::Timer1Timer() {
    Timer1.stop();
    GravarLido(true);
}

void TfrmDlgNotificacoes::btnMarcarComoLidoNaoLidoClick() {
    Timer1.stop();
    if (ListaVazia()) return;
    GravarLido(cdsNotificacoes.FieldByName(QStringLiteral("LIDO")).AsString() != u"T");
}

void TfrmDlgNotificacoes::GravarLido(bool Lido) {
    if (ListaVazia()) return;
    MarcandoLeitura = true;
    const auto fim = qScopeGuard([&] { MarcandoLeitura = false; });
    const QString valor = Lido ? QStringLiteral("T") : QStringLiteral("F");
    const int id = cdsNotificacoes.FieldByName(QStringLiteral("ID")).AsInteger();
    // The grid shows the new state at once; the database follows in the background.
    cdsNotificacoes.Edit();
    cdsNotificacoes.FieldByName(QStringLiteral("LIDO")).SetAsString(valor);
    cdsNotificacoes.Post();
    TQueryExecutor::Executar(TNotificacoesUtils::SqlMarcarLida(id, Lido), this,
                             [this](IResultSetPtr, const Exception* Erro) { AoMarcarNotificacao(Erro); });
}

void TfrmDlgNotificacoes::AoMarcarNotificacao(const Exception* Erro) {
    if (!Erro) return;
    auto* alerta = TForm::Create<TfrmPopUp>();
    alerta->SetCaption(QStringLiteral("Erro"));
    alerta->SetTexto(QStringLiteral("Erro ao tentar marcar a notificação no banco de dados"));
    alerta->Show();
}

void TfrmDlgNotificacoes::MarcarComoLida() {
    if (ListaVazia()) return;
    const bool marcando = std::exchange(MarcandoLeitura, true);
    const auto fim = qScopeGuard([&] { MarcandoLeitura = marcando; });
    if (cdsNotificacoes.FieldByName(QStringLiteral("LIDO")).AsString() == u"T") return;
    Gravar(
        [&] {
            cdsNotificacoes.Edit();
            cdsNotificacoes.FieldByName(QStringLiteral("LIDO")).SetAsString(QStringLiteral("T"));
            cdsNotificacoes.Post();
        },
        QStringLiteral("Não foi possível marcar a notificação como lida.\r\nErro: %1"));
}

// Makes Alteracao's change, which the inbox applies and commits; any failure
// rolls it back and raises the validation error of Falha (%1: the reason).
void TfrmDlgNotificacoes::Gravar(const std::function<void()>& Alteracao, const QString& Falha) {
    try {
        const auto alterar = [&] {
            Alteracao();
            UltimoErroAplicacao.clear();
        };
        if (!FCaixa.Gravar(cdsNotificacoes, alterar)) throw EDatabaseError(UltimoErroAplicacao);
    } catch (const Exception& E) {
        throw uTypes::EValidationError(Falha.arg(E.Message()));
    }
}

void TfrmDlgNotificacoes::actMarcarTodasComoLidaExecute() {
    const TBookmarkList& selecionadas = dbgNotificacoes->SelectedRows();
    QList<TBookmark> marcas;
    for (int i = 0; i < selecionadas.Count(); ++i) marcas << selecionadas[i];
    for (TBookmark marca : marcas) {
        cdsNotificacoes.GotoBookmark(marca);
        MarcarComoLida();
    }
    Atualizar();
}

void TfrmDlgNotificacoes::actSelecionarTodasExecute() {
    cdsNotificacoes.DisableControls();
    const auto reativar = qScopeGuard([&] { cdsNotificacoes.EnableControls(); });
    TBookmarkList& selecionadas = dbgNotificacoes->SelectedRows();
    for (cdsNotificacoes.First(); !cdsNotificacoes.Eof(); cdsNotificacoes.Next())
        selecionadas.SetCurrentRowSelected(true);
}

void TfrmDlgNotificacoes::actExcluirNotificacaoExecute() {
    if (ListaVazia()) return;
    Gravar([&] { cdsNotificacoes.Delete(); }, QStringLiteral("Não foi possível excluir a notificação.\r\nErro: %1"));
}

void TfrmDlgNotificacoes::DesativarNotificacao() {
    if (ListaVazia()) return;
    TNotificacoesUtils::DesativarNotificacao(UsuarioAtual(),
                                             cdsNotificacoes.FieldByName(QStringLiteral("NOME_NOTIF")).AsString());
    Application->MessageBox(QStringLiteral("Notificação desativada com sucesso."),
                            QStringLiteral("Desativar notificação"), MB_OK | MB_ICONINFORMATION);
}
