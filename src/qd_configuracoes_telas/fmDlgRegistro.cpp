#include "fmDlgRegistro.h"

#include <Guard.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace fmDlgRegistro_impl {

const int PaginaGeral = 0;
const int PaginaSistema = 1;

QProgressBar* Medidor(QWidget* Pai, const char* Nome) {
    auto* g = new QProgressBar(Pai);
    g->setObjectName(QLatin1String(Nome));
    g->setOrientation(Qt::Vertical);
    g->setRange(0, 20);
    g->setTextVisible(false);
    g->setFixedWidth(14);
    g->setStyleSheet(QStringLiteral("QProgressBar { background: #004000; border: 1px solid #006000; }"
                                    "QProgressBar::chunk { background: lime; }"));
    return g;
}

// Commits the session however the page ends: it only reads.
struct TCommitAoSair {
    IConnectionSession& Sessao;
    ~TCommitAoSair() {
        try {
            Sessao.Commit();
        } catch (...) {  // the reading error, if any, is the one to report
        }
    }
};

}  // namespace fmDlgRegistro_impl

using namespace fmDlgRegistro_impl;

TfrmDlgRegistro::TfrmDlgRegistro(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgRegistro"));
    SetCaption(QStringLiteral("Informações do Sistema"));
    CriarComponentes();
}

void TfrmDlgRegistro::CriarComponentes() {
    QWidget* corpo = Corpo();
    auto* linha = new QHBoxLayout(corpo);
    linha->setContentsMargins(8, 8, 8, 4);
    TreeView1 = new QTreeWidget(corpo);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(170);
    const struct {
        const char* Texto;
        int Imagem;
    } paginas[] = {{"Informações gerais", 45}, {"Sistema Operacional", 70}};
    for (const auto& p : paginas) {
        auto* no = new QTreeWidgetItem(TreeView1, QStringList{QString::fromUtf8(p.Texto)});
        if (ImageLists) no->setIcon(0, ImageLists->ImagesDaBarra.Imagem(p.Imagem));
    }
    linha->addWidget(TreeView1);
    ListView1 = new QTreeWidget(corpo);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Valor")});
    ListView1->setColumnWidth(0, 170);
    ListView1->setColumnWidth(1, 350);
    ListView1->setMinimumWidth(524);
    linha->addWidget(ListView1, 1);
    pnlRAM = new QFrame(corpo);
    pnlRAM->setObjectName(QStringLiteral("pnlRAM"));
    pnlRAM->setStyleSheet(QStringLiteral("QFrame#pnlRAM { background: black; } QLabel { color: lime; }"));
    pnlRAM->setFixedWidth(96);
    auto* ram = new QVBoxLayout(pnlRAM);
    auto* medidores = new QHBoxLayout;
    gauMemUtilizada1 = Medidor(pnlRAM, "gauMemUtilizada1");
    gauMemUtilizada2 = Medidor(pnlRAM, "gauMemUtilizada2");
    medidores->addWidget(gauMemUtilizada1);
    medidores->addWidget(gauMemUtilizada2);
    ram->addLayout(medidores, 1);
    lblPercentual = new QLabel(pnlRAM);
    lblPercentual->setObjectName(QStringLiteral("lblPercentual"));
    lblPercentual->setAlignment(Qt::AlignCenter);
    ram->addWidget(lblPercentual);
    lblRamUsada = new QLabel(QStringLiteral("RAM USADA"), pnlRAM);
    lblRamUsada->setObjectName(QStringLiteral("lblRamUsada"));
    lblRamUsada->setAlignment(Qt::AlignCenter);
    ram->addWidget(lblRamUsada);
    pnlRAM->setVisible(false);
    linha->addWidget(pnlRAM);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Ligar(Timer1, &QTimer::timeout, this, &TfrmDlgRegistro::Timer1Timer);
    Ligar(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* Node, QTreeWidgetItem*) { TreeView1Change(Node); });
    btnOk->SetCaption(QStringLiteral("&Ok"));
    btnOk->SetDefault(true);
    btnCancela->setVisible(false);
    btnAjuda->setVisible(false);
    SetClientSize(820, 420);
}

void TfrmDlgRegistro::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(PaginaGeral));
}

void TfrmDlgRegistro::Exibir() {
    TFormPtr<TfrmDlgRegistro> f(TForm::Create<TfrmDlgRegistro>());
    f->ShowModal();
}

void TfrmDlgRegistro::TreeView1Change(QTreeWidgetItem* Node) {
    const int pagina = Node ? TreeView1->indexOfTopLevelItem(Node) : -1;
    const bool sistema = pagina == PaginaSistema;
    if (sistema)
        Timer1->start();
    else
        Timer1->stop();
    pnlRAM->setVisible(sistema);
    if (pagina == PaginaGeral) Preencher(LinhasGerais());
    if (sistema) Preencher(LinhasSistema());
}

void TfrmDlgRegistro::Timer1Timer() {
    const TStatusMemoria s = LerMemoria();
    Preencher(LinhasMemoria(s));
    const int nivel = s.Carga * 20 / 100;
    gauMemUtilizada1->setValue(nivel);
    gauMemUtilizada2->setValue(nivel);
    lblPercentual->setText(QStringLiteral("%1%").arg(s.Carga));
}

TStatusMemoria TfrmDlgRegistro::LerMemoria() const { return SysInfo::StatusMemoria(); }

void TfrmDlgRegistro::Preencher(const TLinhasInfo& Linhas) {
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    for (const auto& l : Linhas) new QTreeWidgetItem(ListView1, QStringList{l.first, l.second});
    // Each column as wide as its longest text (at least the design widths), and
    // the list, with the dialog, as wide as both, as far as the screen allows;
    // it never narrows again, so the memory page's refresh does not make it jump.
    for (const int coluna : {0, 1}) {
        ListView1->resizeColumnToContents(coluna);
        ListView1->setColumnWidth(coluna, std::max(coluna == 0 ? 170 : 350, ListView1->columnWidth(coluna)));
    }
    const int conteudo = ListView1->columnWidth(0) + ListView1->columnWidth(1) + 2 * ListView1->frameWidth() +
                         ListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const QScreen* tela = screen();
    const int limite = tela ? tela->availableGeometry().width() - TreeView1->width() - pnlRAM->width() - 64 : conteudo;
    ListView1->setMinimumWidth(std::max(ListView1->minimumWidth(), std::min(conteudo, limite)));
    ListView1->setUpdatesEnabled(true);
}

TLinhasInfo TfrmDlgRegistro::LinhasGerais() {
    TLinhasInfo linhas;
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    TCommitAoSair fim{*sessao};
    auto consulta = [&](const QString& Sql) {
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        return q;
    };
    linhas << qMakePair(QStringLiteral("Nome da Empresa"), EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : QString());
    linhas << qMakePair(QStringLiteral("Usuário"), UsuarioLogado ? UsuarioLogado->GetNome() : QString());
    IConsultaPtr q = consulta(QStringLiteral("select ver_major, ver_minor from tabparam"));
    q->Open();
    linhas << qMakePair(QStringLiteral("Versão Banco"),
                        q->IsEmpty() ? QString()
                                     : QStringLiteral("%1.%2")
                                           .arg(q->FieldByName(QStringLiteral("ver_major")).AsInteger())
                                           .arg(q->FieldByName(QStringLiteral("ver_minor")).AsInteger(), 3, 10,
                                                QLatin1Char('0')));
    linhas << qMakePair(QStringLiteral("Versão do Programa: "), Application ? Application->Version() : QString());
    const int estacao = GetLocalConfig().GetIdEstacao();
    q = consulta(QStringLiteral("select nome_desc from estacoes where id = :id and acodempresa = :emp"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(estacao);
    q->ParamByName(QStringLiteral("emp")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    linhas << qMakePair(QStringLiteral("Estação"),
                        QStringLiteral("%1 - %2").arg(estacao).arg(
                            q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("nome_desc")).AsString()));
    QString pasta;
    SysInfo::DiretorioAtual(pasta);
    linhas << qMakePair(QStringLiteral("Diretorio da Aplicação"), pasta);
    q = consulta(QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') versao, d.mon$ods_major, "
                                "d.mon$ods_minor, d.mon$page_size, d.mon$forced_writes "
                                "from mon$database d"));
    q->Open();
    linhas << qMakePair(QStringLiteral("Gerenciador do Banco de Dados"),
                        QStringLiteral("Firebird ") + q->FieldByName(QStringLiteral("versao")).AsString());
    linhas << qMakePair(QStringLiteral("Servidor do Banco de Dados"), QString(ServidorBanco).remove(QLatin1Char(':')));
    linhas << qMakePair(QStringLiteral("Localização do Banco de Dados"), CaminhoBanco);
    linhas << qMakePair(QStringLiteral("DB:ODS"), QStringLiteral("%1.%2")
                                                       .arg(q->FieldByName(QStringLiteral("mon$ods_major")).AsInteger())
                                                       .arg(q->FieldByName(QStringLiteral("mon$ods_minor")).AsInteger()));
    linhas << qMakePair(QStringLiteral("DB:PageSize"),
                        QString::number(q->FieldByName(QStringLiteral("mon$page_size")).AsInteger()));
    linhas << qMakePair(QStringLiteral("DB:ForcedWrites"),
                        q->FieldByName(QStringLiteral("mon$forced_writes")).AsInteger() == 1 ? QStringLiteral("Sim")
                                                                                               : QStringLiteral("Não"));
    q = consulta(QStringLiteral("select mon$remote_address, mon$remote_process, mon$attachment_id, "
                                "iif(mon$attachment_id = current_connection, 1, 0) as propria "
                                "from mon$attachments"));
    q->Open();
    QString rotulo = QStringLiteral("Conexões ao Banco de Dados");
    for (; !q->Eof(); q->Next()) {
        // The embedded engine's attachments have no address or process of
        // their own: they are this program's, on this computer.
        const QString endereco = q->FieldByName(QStringLiteral("mon$remote_address")).AsString().trimmed();
        QString processo = q->FieldByName(QStringLiteral("mon$remote_process")).AsString().trimmed();
        if (processo.isEmpty() && endereco.isEmpty()) processo = QStringLiteral("este programa");
        QString valor = QStringLiteral("%1: %2: %3")
                            .arg(q->FieldByName(QStringLiteral("mon$attachment_id")).AsString(),
                                 endereco.isEmpty() ? QStringLiteral("local") : endereco, processo);
        if (q->FieldByName(QStringLiteral("propria")).AsInteger() == 1) valor += QStringLiteral(" (esta conexão)");
        linhas << qMakePair(rotulo, valor);
        rotulo.clear();
    }
    return linhas;
}

TLinhasInfo TfrmDlgRegistro::LinhasSistema() {
    int maior = 0, menor = 0, build = 0;
    QString descricao, usuario, versao, plataforma;
    SysInfo::VersaoSO(maior, menor, build, descricao);
    SysInfo::NomeUsuarioSO(usuario);
    SysInfo::VersaoWindows(versao);
    SysInfo::PlataformaSO(plataforma);
    // Linux keeps no registered owner or organisation: those rows stay empty.
    return {{QStringLiteral("Build OS "), QString::number(build)},
            {QStringLiteral("Nome do Usuário "), usuario},
            {QStringLiteral("Registrado Para "), QString()},
            {QStringLiteral("Organização"), QString()},
            {QStringLiteral(" "), descricao},
            {QStringLiteral("Sistema Operacional "), versao},
            {QStringLiteral("Plataforma "), plataforma},
            {QStringLiteral("(Windows) Diretorio "), SysInfo::DiretorioSistemaRaiz()},
            {QStringLiteral("(System) Diretorio "), SysInfo::DiretorioBibliotecas()}};
}

QString TfrmDlgRegistro::TextoMB(std::uint64_t Bytes) {
    return QString::number(double(Bytes) / 1048576.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" MB");
}

TLinhasInfo TfrmDlgRegistro::LinhasMemoria(const TStatusMemoria& S) {
    return {{QStringLiteral("Memoria Usada"), QStringLiteral("%1%").arg(S.Carga)},
            {QStringLiteral("RAM "), TextoMB(S.FisicaTotal)},
            {QStringLiteral("RAM Disponível "), TextoMB(S.FisicaLivre)},
            {QStringLiteral("Total máx. paginação "), TextoMB(S.PaginacaoTotal)},
            {QStringLiteral("Paginação Disponível "), TextoMB(S.PaginacaoLivre)},
            {QStringLiteral("Total Vitual "), TextoMB(S.VirtualTotal)},
            {QStringLiteral("Virtual Disponível "), TextoMB(S.VirtualLivre)}};
}
