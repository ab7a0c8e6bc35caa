#include "fmWizardNotificacoes.h"

#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uNotificacoes.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmWizardNotificacoes_impl {

enum { PagNotificacao, PagDisparador, PagTipoDisparador, PagAcao, PagConcluir };

const char* const Dias[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
const char* const DiasAbreviados[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
const char* const NomesDisparador[] = {"Diariamente", "Semanalmente", "UmaVez", "AoEntrarNoSistema"};
const char* const LegendasDisparador[] = {"Diariamente", "Semanalmente", "Uma vez", "Ao entrar no sistema"};

// Filter items and the code prefix each keeps ("Pedidos" matches no offered row).
const struct {
    const char* Item;
    const char* Prefixo;
} Filtros[] = {{"(Todos)", ""},
               {"Produtos", "NTF_PRD"},
               {"Notas", "NTF_NTS"},
               {"Pedidos", "NTF_PED"},
               {"Serviços (Service)", "NTF_SRV"},
               {"Caixa", "NTF_PDV"},
               {"Financeiro", "NTF_FIN"},
               {"RMA", "NTF_RMA"},
               {"Replicação", "NTF_RPL"}};

const struct {
    const char* Codigo;
    const char* Descricao;
} Oferecidas[] = {
    {"NTF_PRD_001", "Produtos com o preço de venda desatualizado"},
    {"NTF_PRD_002", "Produtos parados no estoque"},
    {"NTF_PRD_003", "Produtos que precisam serem comprados"},
    {"NTF_NTS_001", "Produtos que estão aguardando marcação de preços"},
    {"NTF_FIN_001", "Títulos a pagar com vencimento para hoje"},
    {"NTF_PDV_001", "Erro ao emitir cupom pelo romaneio no caixa"},
    {"NTF_SRV_001", "Produto excluído pelo usuário na OS/Orçamento (Service)"},
    {"NTF_RMA_001", "RMA's aguardando entrada de mercadoria"},
    {"NTF_RMA_002", "RMA's aguardando envio de mercadoria ao fabricante"},
    {"NTF_RMA_003", "RMA's aguardando retorno de mercadoria do fabricante"},
    {"NTF_RMA_004", "RMA's aguardando entrega de mercadoria ao cliente"},
    {"NTF_RPL_001", "Banco remoto de replicação indisponível"},
    {"NTF_RPL_002", "Erro ao executar replicação"},
    {"NTF_RPL_003", "Serviço de replicação iniciado pelo usuário"},
    {"NTF_RPL_004", "Serviço de replicação parado pelo usuário"},
};

QWidget* Pagina(QTabWidget* Abas, const char* Nome, const QString& Instrucao) {
    auto* p = new QWidget(Abas);
    p->setObjectName(QLatin1String(Nome));
    auto* l = new QVBoxLayout(p);
    auto* instrucao = new QLabel(Instrucao, p);
    instrucao->setWordWrap(true);
    l->addWidget(instrucao);
    Abas->addTab(p, QString());
    return p;
}

QDateTimeEdit* DataHora(QWidget* Pai, const char* Nome) {
    auto* e = new QDateTimeEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    e->setCalendarPopup(true);
    return e;
}

}  // namespace fmWizardNotificacoes_impl

using namespace fmWizardNotificacoes_impl;

TfrmWizardNotificacoes::TfrmWizardNotificacoes(QWidget* Owner) : TfrmWizard(Owner) { CriarComponentes(); }

TfrmWizardNotificacoes::~TfrmWizardNotificacoes() { grdNotificacoes->SetDataSource(nullptr); }

TfrmWizardNotificacoes* TfrmWizardNotificacoes::Exibir() {
    auto* f = TForm::Create<TfrmWizardNotificacoes>();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->SetBorderStyle(bsDialog);
    f->Show();
    return f;
}

void TfrmWizardNotificacoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmWizardNotificacoes"));
    SetCaption(QStringLiteral("Notificações"));
    SetClientSize(757, 443);
    btnCancelar->setVisible(false);

    // Title band above the pages.
    auto* titulo = new QWidget(this);
    titulo->setObjectName(QStringLiteral("pnlTitulo"));
    titulo->setAutoFillBackground(true);
    QPalette branco = titulo->palette();
    branco.setColor(QPalette::Window, Qt::white);
    titulo->setPalette(branco);
    auto* lt = new QVBoxLayout(titulo);
    auto* lblTitulo = new QLabel(QStringLiteral("Assistente de configuração das notificações do sistema"), titulo);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    if (negrito.pointSizeF() > 0) negrito.setPointSizeF(negrito.pointSizeF() + 2);
    lblTitulo->setFont(negrito);
    lt->addWidget(lblTitulo);
    lt->addWidget(new QLabel(QStringLiteral("Escolha a notificação, quando ela deve ser verificada e como você "
                                            "deseja ser avisado."),
                             titulo));
    titulo->setFixedHeight(titulo->sizeHint().height());
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, titulo);

    // Step labels on the side panel; their tops move with the trigger's step.
    Panel1->setFixedWidth(170);
    const auto passo = [&](const char* Nome, const QString& Texto, int X, int Y) {
        auto* l = new QLabel(Texto, Panel1);
        l->setObjectName(QLatin1String(Nome));
        l->setGeometry(X, Y, 170 - X - 6, 20);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(Qt::lightGray));
        l->setPalette(p);
        return l;
    };
    lblPasso1Notificacao = passo("lblPasso1Notificacao", QStringLiteral("Notificação"), 10, 16);
    lblPasso2Disparador = passo("lblPasso2Disparador", QStringLiteral("Disparador"), 10, 40);
    lblPasso3TipoDisparador = passo("lblPasso3TipoDisparador", QString(), 10, 62);
    lblPasso4Acao = passo("lblPasso4Acao", QStringLiteral("Ação"), 10, 84);
    lblPasso5Concluir = passo("lblPasso5Concluir", QStringLiteral("Concluir"), 10, 106);

    // Page 0: the notification.
    QWidget* p0 = Pagina(PageControl1, "tbsNotificacao",
                         QStringLiteral("Nesta opção você deve informar qual notificação deseja configurar."));
    cboFiltroTipoNotif = new QComboBox(p0);
    cboFiltroTipoNotif->setObjectName(QStringLiteral("cboFiltroTipoNotif"));
    for (const auto& f : Filtros) cboFiltroTipoNotif->addItem(QString::fromUtf8(f.Item));
    auto* filtro = new QFormLayout;
    filtro->addRow(QStringLiteral("Filtra por..."), cboFiltroTipoNotif);
    static_cast<QVBoxLayout*>(p0->layout())->addLayout(filtro);
    cdsNotificacoes.setObjectName(QStringLiteral("cdsNotificacoes"));
    cdsNotificacoes.FieldDefs().Add(QStringLiteral("Codigo"), ftString, 11);
    cdsNotificacoes.FieldDefs().Add(QStringLiteral("Descricao"), ftString, 100);
    cdsNotificacoes.CreateDataSet();
    cdsNotificacoes.OnFilterRecord = [this](TDataSet& D, bool& Aceita) {
        Aceita = D.FieldByName(QStringLiteral("Codigo")).AsString().startsWith(FFiltro);
    };
    dsNotificacoes.SetDataSet(&cdsNotificacoes);
    grdNotificacoes = new TDBGrid(p0, QStringLiteral("grdNotificacoes"));
    grdNotificacoes->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                                dgAlwaysShowSelection);
    grdNotificacoes->SetReadOnly(true);
    grdNotificacoes->SetDataSource(&dsNotificacoes);
    grdNotificacoes->Columns().Add(QStringLiteral("Codigo"), QStringLiteral("Código")).SetWidth(90);
    grdNotificacoes->Columns().Add(QStringLiteral("Descricao"), QStringLiteral("Descrição")).SetWidth(400);
    p0->layout()->addWidget(grdNotificacoes);

    // Page 1: the kind of trigger.
    QWidget* p1 = Pagina(PageControl1, "tbsDisparador",
                         QStringLiteral("Nesta opção você deve informar quando deseja ser notificado."));
    auto* grupo = new QGroupBox(QStringLiteral("Tipo Disparador"), p1);
    grupo->setObjectName(QStringLiteral("rgTipoDisparador"));
    auto* lg = new QVBoxLayout(grupo);
    for (int i = 0; i < 4; ++i) {
        rgTipoDisparador[i] = new QRadioButton(QString::fromUtf8(LegendasDisparador[i]), grupo);
        lg->addWidget(rgTipoDisparador[i]);
        Ligar(rgTipoDisparador[i], &QRadioButton::clicked, this, &TfrmWizardNotificacoes::rgTipoDisparadorClick);
    }
    rgTipoDisparador[0]->setChecked(true);
    p1->layout()->addWidget(grupo);
    static_cast<QVBoxLayout*>(p1->layout())->addStretch();

    // Page 2: the trigger's interval, one inner page per kind.
    QWidget* p2 = Pagina(PageControl1, "tbsTipoDisparador",
                         QStringLiteral("Nesta opção você deve configurar os intervalos e/ou frequência das "
                                        "notificações"));
    pgcDisparador = new QStackedWidget(p2);
    pgcDisparador->setObjectName(QStringLiteral("pgcDisparador"));
    p2->layout()->addWidget(pgcDisparador);
    const auto interna = [&](const char* Nome, const QString& Titulo) {
        auto* g = new QGroupBox(Titulo, pgcDisparador);
        g->setObjectName(QLatin1String(Nome));
        pgcDisparador->addWidget(g);
        return g;
    };
    QGroupBox* diario = interna("tbsDiariamente", QStringLiteral("Disparador diário"));
    edtFrequenciaDiariamente = new QSpinBox(diario);
    edtFrequenciaDiariamente->setObjectName(QStringLiteral("edtFrequenciaDiariamente"));
    edtFrequenciaDiariamente->setRange(1, 365);
    edtFrequenciaDiariamente->setValue(1);
    edtDataHoraDiariamente = DataHora(diario, "edtDataHoraDiariamente");
    auto* ld = new QFormLayout(diario);
    auto* repetir = new QHBoxLayout;
    repetir->addWidget(edtFrequenciaDiariamente);
    repetir->addWidget(new QLabel(QStringLiteral("Dias"), diario));
    repetir->addStretch();
    ld->addRow(QStringLiteral("Repetir a cada "), repetir);
    ld->addRow(QStringLiteral("Iniciar Em: "), edtDataHoraDiariamente);

    QGroupBox* semanal = interna("tbsSemanalmente", QStringLiteral("Disparador semanal"));
    ckbDiasSemana = new QListWidget(semanal);
    ckbDiasSemana->setObjectName(QStringLiteral("ckbDiasSemana"));
    for (const char* d : Dias) {
        auto* item = new QListWidgetItem(QString::fromUtf8(d), ckbDiasSemana);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* menuDias = new QMenu(ckbDiasSemana);
    Ligar(menuDias->addAction(QStringLiteral("Marcar todos")), &QAction::triggered, this,
          &TfrmWizardNotificacoes::mnuMarcarTodosClick);
    Ligar(menuDias->addAction(QStringLiteral("Desmarcar todos")), &QAction::triggered, this,
          &TfrmWizardNotificacoes::mnuDesmarcarTodosClick);
    menuDias->addSeparator();
    Ligar(menuDias->addAction(QStringLiteral("Inverter seleção")), &QAction::triggered, this,
          &TfrmWizardNotificacoes::Inverter1Click);
    Ligar(menuDias->addAction(QStringLiteral("Selecionar de Segunda a Sexta")), &QAction::triggered, this,
          &TfrmWizardNotificacoes::mnuSelecionarSegSexClick);
    ckbDiasSemana->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(ckbDiasSemana, &QWidget::customContextMenuRequested, menuDias,
          [this, menuDias](const QPoint& P) { menuDias->popup(ckbDiasSemana->viewport()->mapToGlobal(P)); });
    edtDataHoraSemanalmente = DataHora(semanal, "edtDataHoraSemanalmente");
    auto* ls = new QFormLayout(semanal);
    ls->addRow(ckbDiasSemana);
    ls->addRow(QStringLiteral("Iniciar Em: "), edtDataHoraSemanalmente);
    ls->addRow(new QLabel(QStringLiteral("A notificação será repetida semanalmente"), semanal));

    QGroupBox* unico = interna("tbsUmaVez", QStringLiteral("Disparador único"));
    edtDataHoraUmaVez = DataHora(unico, "edtDataHoraUmaVez");
    auto* lu = new QFormLayout(unico);
    lu->addRow(QStringLiteral("Iniciar Em: "), edtDataHoraUmaVez);
    interna("tbsAoEntrarNoSistema", QString());

    // Page 3: how the user is told.
    QWidget* p3 =
        Pagina(PageControl1, "tbsAcao", QStringLiteral("Nesta opção você deve informar como deseja ser notificado."));
    chkNotificarPorEmail = new QCheckBox(QStringLiteral("Notificação por e-mail"), p3);
    chkNotificarPorEmail->setObjectName(QStringLiteral("chkNotificarPorEmail"));
    chkNotificarNoSistema = new QCheckBox(QStringLiteral("Notificação no sistema"), p3);
    chkNotificarNoSistema->setObjectName(QStringLiteral("chkNotificarNoSistema"));
    p3->layout()->addWidget(chkNotificarPorEmail);
    p3->layout()->addWidget(chkNotificarNoSistema);
    static_cast<QVBoxLayout*>(p3->layout())->addStretch();

    // Page 4: the summary.
    QWidget* p4 = Pagina(PageControl1, "tbsConcluir", QStringLiteral("Verificação das configurações realizadas."));
    const auto resumo = [&](const char* Nome) {
        auto* e = new QLineEdit(p4);
        e->setObjectName(QLatin1String(Nome));
        e->setReadOnly(true);
        return e;
    };
    edtNotificacao = resumo("edtNotificacao");
    edtDisparador = resumo("edtDisparador");
    edtAcao = resumo("edtAcao");
    auto* lr = new QFormLayout;
    lr->addRow(QStringLiteral("Notificação: "), edtNotificacao);
    lr->addRow(QStringLiteral("Disparador: "), edtDisparador);
    lr->addRow(QStringLiteral("Ação: "), edtAcao);
    static_cast<QVBoxLayout*>(p4->layout())->addLayout(lr);
    static_cast<QVBoxLayout*>(p4->layout())->addStretch();

    Ligar(cboFiltroTipoNotif, &QComboBox::activated, this, &TfrmWizardNotificacoes::cboFiltroTipoNotifChange);
}

void TfrmWizardNotificacoes::FormCreate() {
    TfrmWizard::FormCreate();
    PageControl1->setCurrentIndex(PagNotificacao);
    pgcDisparador->setCurrentIndex(tdDiariamente);
    AtualizarBotoes();
    EsconderBotao(0);
    const QDateTime agora = ToQDateTime(Now());
    for (QDateTimeEdit* e : {edtDataHoraDiariamente, edtDataHoraSemanalmente, edtDataHoraUmaVez}) e->setDateTime(agora);
    OnMudarPagina = [this](bool Avancando, int Atual, int& Nova) { MudarPagina(Avancando, Atual, Nova); };
    cdsNotificacoes.MergeChangeLog();
    cdsNotificacoes.EmptyDataSet();
    for (const auto& n : Oferecidas)
        AdicionarNotificacao(QString::fromLatin1(n.Codigo), QString::fromUtf8(n.Descricao));
    cdsNotificacoes.First();
    lblPasso3TipoDisparador->setText(QStringLiteral("        Diariamente"));
    DestacarPasso(PagNotificacao);
}

void TfrmWizardNotificacoes::AdicionarNotificacao(const QString& Codigo, const QString& Descricao) {
    cdsNotificacoes.Append();
    cdsNotificacoes.FieldByName(QStringLiteral("Codigo")).SetAsString(Codigo);
    cdsNotificacoes.FieldByName(QStringLiteral("Descricao")).SetAsString(Descricao);
    cdsNotificacoes.Post();
}

int TfrmWizardNotificacoes::PaginaAtual() const { return PageControl1->currentIndex(); }

int TfrmWizardNotificacoes::TipoDisparador() const {
    for (int i = 0; i < 4; ++i)
        if (rgTipoDisparador[i]->isChecked()) return i;
    return -1;
}

void TfrmWizardNotificacoes::SetTipoDisparador(int Indice) {
    rgTipoDisparador[Indice]->setChecked(true);
    rgTipoDisparadorClick();
}

QLabel* TfrmWizardNotificacoes::Passo(int Indice) const {
    QLabel* const passos[] = {lblPasso1Notificacao, lblPasso2Disparador, lblPasso3TipoDisparador, lblPasso4Acao,
                              lblPasso5Concluir};
    return Indice >= 0 && Indice < 5 ? passos[Indice] : nullptr;
}

void TfrmWizardNotificacoes::DestacarPasso(int Passo_) {
    for (int i = 0; i < 5; ++i) Passo(i)->setAutoFillBackground(false);
    if (QLabel* l = Passo(Passo_)) l->setAutoFillBackground(true);
}

void TfrmWizardNotificacoes::cboFiltroTipoNotifChange() {
    const int i = cboFiltroTipoNotif->currentIndex();
    FFiltro = i > 0 && i < int(std::size(Filtros)) ? QString::fromLatin1(Filtros[i].Prefixo) : QString();
    cdsNotificacoes.SetFiltered(false);
    if (!FFiltro.isEmpty()) cdsNotificacoes.SetFiltered(true);
}

void TfrmWizardNotificacoes::rgTipoDisparadorClick() {
    const int t = TipoDisparador();
    if (t < 0) return;
    ExibirPassoTipoDisparador(t != tdAoEntrarNoSistema);
    lblPasso3TipoDisparador->setText(QStringLiteral("        ") + QString::fromUtf8(LegendasDisparador[t]));
}

void TfrmWizardNotificacoes::ExibirPassoTipoDisparador(bool Exibir) {
    lblPasso3TipoDisparador->setVisible(Exibir);
    const QRect disparador = lblPasso2Disparador->geometry();
    int topo = disparador.top() + disparador.height() + 4;
    if (Exibir) topo += lblPasso3TipoDisparador->height();
    lblPasso4Acao->move(lblPasso4Acao->x(), topo);
    lblPasso5Concluir->move(lblPasso5Concluir->x(), topo + lblPasso4Acao->height() + 2);
}

void TfrmWizardNotificacoes::mnuMarcarTodosClick() {
    for (int i = 0; i < ckbDiasSemana->count(); ++i) ckbDiasSemana->item(i)->setCheckState(Qt::Checked);
}

void TfrmWizardNotificacoes::mnuDesmarcarTodosClick() {
    for (int i = 0; i < ckbDiasSemana->count(); ++i) ckbDiasSemana->item(i)->setCheckState(Qt::Unchecked);
}

void TfrmWizardNotificacoes::Inverter1Click() {
    for (int i = 0; i < ckbDiasSemana->count(); ++i) {
        QListWidgetItem* item = ckbDiasSemana->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TfrmWizardNotificacoes::mnuSelecionarSegSexClick() {
    for (int i = 0; i < ckbDiasSemana->count(); ++i)
        ckbDiasSemana->item(i)->setCheckState(i < 5 ? Qt::Checked : Qt::Unchecked);
}

void TfrmWizardNotificacoes::MudarPagina(bool Avancando, int Atual, int& Nova) {
    const int t = TipoDisparador();
    const auto aviso = [](const QString& Texto) {
        Application->MessageBox(Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    };
    if (Avancando) {
        switch (Atual) {
            case PagDisparador:
                Nova = t == tdAoEntrarNoSistema ? PagAcao : PagTipoDisparador;
                break;
            case PagTipoDisparador: {
                bool algum = false;
                for (int i = 0; i < ckbDiasSemana->count(); ++i)
                    algum |= ckbDiasSemana->item(i)->checkState() == Qt::Checked;
                if (t == tdSemanalmente && !algum) {
                    Nova = PagTipoDisparador;
                    aviso(QStringLiteral("Marque pelo um dia da semana e tente novamente"));
                } else {
                    Nova = PagAcao;
                }
                break;
            }
            case PagAcao:
                if (chkNotificarPorEmail->isChecked() || chkNotificarNoSistema->isChecked()) {
                    MontarResumo();
                    Nova = PagConcluir;
                } else {
                    Nova = PagAcao;
                    aviso(QStringLiteral("Marque pelo menos uma das opções e tente novamente"));
                }
                break;
            default:
                break;
        }
    } else if (Atual == PagAcao) {
        Nova = t == tdAoEntrarNoSistema ? PagDisparador : PagTipoDisparador;
    }
    pgcDisparador->setCurrentIndex(qMax(t, 0));
    DestacarPasso(Nova);
}

void TfrmWizardNotificacoes::MontarConfiguracao(QString& Texto) {
    TConfiguration c;
    c.SetString(QStringLiteral("NomeNotificacao"), cdsNotificacoes.FieldByName(QStringLiteral("Codigo")).AsString());
    c.SetString(QStringLiteral("Assunto"), cdsNotificacoes.FieldByName(QStringLiteral("Descricao")).AsString());
    const int t = TipoDisparador();
    const auto hora = [](const QDateTimeEdit* E) { return E->dateTime().time(); };
    switch (t) {
        case tdDiariamente: {
            const QTime h = hora(edtDataHoraDiariamente);
            c.SetString(QStringLiteral("Plano"), QStringLiteral("%1 %2 %3 */%4 * * *")
                                                     .arg(h.second())
                                                     .arg(h.minute())
                                                     .arg(h.hour())
                                                     .arg(edtFrequenciaDiariamente->value()));
            break;
        }
        case tdSemanalmente: {
            const QTime h = hora(edtDataHoraSemanalmente);
            QStringList dias;
            for (int i = 0; i < ckbDiasSemana->count(); ++i)
                if (ckbDiasSemana->item(i)->checkState() == Qt::Checked) dias << QString::number(i + 1);
            c.SetString(
                QStringLiteral("Plano"),
                QStringLiteral("%1 %2 %3 * * %4 *").arg(h.second()).arg(h.minute()).arg(h.hour()).arg(dias.join(u',')));
            break;
        }
        case tdUmaVez: {
            const QDateTime d = edtDataHoraUmaVez->dateTime();
            c.SetString(QStringLiteral("Plano"), QStringLiteral("%1 %2 %3 %4 %5 * %6")
                                                     .arg(d.time().second())
                                                     .arg(d.time().minute())
                                                     .arg(d.time().hour())
                                                     .arg(d.date().day())
                                                     .arg(d.date().month())
                                                     .arg(d.date().year()));
            break;
        }
        case tdAoEntrarNoSistema:
            c.SetString(QStringLiteral("Plano"), QStringLiteral("? ? ? ? * * ?"));
            break;
        default:
            throw uAppCore::EValidationError(QStringLiteral("Tipo de disparador inválido."));
    }
    c.SetString(QStringLiteral("NomeDisparador"), QString::fromLatin1(NomesDisparador[t]));
    c.SetBoolean(QStringLiteral("NotificarNoSistema"), chkNotificarNoSistema->isChecked());
    c.SetBoolean(QStringLiteral("NotificarPorEmail"), chkNotificarPorEmail->isChecked());
    Texto = c.GetText();
}

void TfrmWizardNotificacoes::MontarResumo() {
    QString texto;
    MontarConfiguracao(texto);
    TConfiguration c;
    c.SetParams(texto);
    edtNotificacao->setText(
        QStringLiteral("Notificação: %1 - %2")
            .arg(c.GetString(QStringLiteral("NomeNotificacao")), c.GetString(QStringLiteral("Assunto"))));
    const QString disparador = c.GetString(QStringLiteral("NomeDisparador"));
    const auto hora = [](const QDateTimeEdit* E) { return E->time().toString(QStringLiteral("hh:mm:ss")); };
    if (disparador == u"Diariamente") {
        edtDisparador->setText(QStringLiteral("Notificar diariamente às %1, ").arg(hora(edtDataHoraDiariamente)) +
                               QStringLiteral("repetir a cada %1 dia(s)").arg(edtFrequenciaDiariamente->value()));
    } else if (disparador == u"Semanalmente") {
        QStringList dias;
        for (int i = 0; i < ckbDiasSemana->count(); ++i)
            if (ckbDiasSemana->item(i)->checkState() == Qt::Checked) dias << QString::fromUtf8(DiasAbreviados[i]);
        edtDisparador->setText(QStringLiteral("Notificar semanalmente às %1, ").arg(hora(edtDataHoraSemanalmente)) +
                               QStringLiteral("dias(") + dias.join(u',') + QStringLiteral("), ") +
                               QStringLiteral("repetir semanalmente"));
    } else if (disparador == u"UmaVez") {
        edtDisparador->setText(QStringLiteral("Notificar apenas uma vez às %1").arg(hora(edtDataHoraUmaVez)));
    } else {
        edtDisparador->setText(QStringLiteral("Notificar ao entrar no sistema."));
    }
    const bool sistema = chkNotificarNoSistema->isChecked(), email = chkNotificarPorEmail->isChecked();
    edtAcao->setText(sistema && email ? QStringLiteral("Notificação no sistema e por e-mail.")
                     : sistema        ? QStringLiteral("Notificação no sistema.")
                                      : QStringLiteral("Notificação por e-mail."));
}

void TfrmWizardNotificacoes::AoConcluir() {
    TfrmWizard::AoConcluir();
    QString texto;
    MontarConfiguracao(texto);
    TConfiguration c;
    c.SetParams(texto);
    TNotificacoesUtils::GravarConfiguracao(UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0,
                                           c.GetString(QStringLiteral("NomeNotificacao")), texto);
    Application->MessageBox(QStringLiteral("Notificação configurada com sucesso."), QStringLiteral("Notificações"),
                            MB_OK | MB_ICONINFORMATION);
    VoltarAoInicio();
}

void TfrmWizardNotificacoes::Concluir() {
    // Modeless: finishing saves and starts over instead of closing.
    AoConcluir();
}

void TfrmWizardNotificacoes::VoltarAoInicio() {
    PageControl1->setCurrentIndex(PagNotificacao);
    AtualizarBotoes();
    DesabilitarBotao(0);
    EsconderBotao(0);
    DestacarPasso(PagNotificacao);
    cdsNotificacoes.First();
}
