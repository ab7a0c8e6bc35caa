#include "fmDlgBRWizard.h"

#include "uArquivoCab.h"

#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgBRWizard_impl {

const QString Titulo = QStringLiteral("Backup do Sistema");

QString Mensagem(const std::exception& E) {
    if (const auto* x = dynamic_cast<const Exception*>(&E)) return x->Message();
    return QString::fromLocal8Bit(E.what());
}

QWidget* Pagina(QTabWidget* Abas, const char* Nome) {
    auto* p = new QWidget(Abas);
    p->setObjectName(QLatin1String(Nome));
    new QVBoxLayout(p);
    Abas->addTab(p, QString());
    return p;
}

QLabel* Texto(QWidget* Pagina, const QString& Conteudo, bool Negrito = false, int Recuo = 0) {
    auto* l = new QLabel(Conteudo, Pagina);
    l->setWordWrap(true);
    if (Negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setContentsMargins(Recuo, 0, 0, 0);
    Pagina->layout()->addWidget(l);
    return l;
}

QRadioButton* Opcao(QWidget* Pagina, const char* Nome, const QString& Legenda) {
    auto* r = new QRadioButton(Legenda, Pagina);
    r->setObjectName(QLatin1String(Nome));
    Pagina->layout()->addWidget(r);
    return r;
}

void Fim(QWidget* Pagina) { static_cast<QVBoxLayout*>(Pagina->layout())->addStretch(); }

}  // namespace fmDlgBRWizard_impl

using namespace fmDlgBRWizard_impl;

TfrmDlgBRWizard::TfrmDlgBRWizard(QWidget* Owner) : TfrmWizard(Owner) { CriarComponentes(); }

bool TfrmDlgBRWizard::Executar() {
    TFormPtr<TfrmDlgBRWizard> f(TForm::Create<TfrmDlgBRWizard>());
    f->ShowModal();
    return f->BackupConcluido();
}

void TfrmDlgBRWizard::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgBRWizard"));
    SetCaption(Titulo);
    SetClientSize(600, 380);

    auto* marca = new QLabel(QStringLiteral("Backup"), Panel1);
    QFont grande = marca->font();
    grande.setBold(true);
    if (grande.pointSizeF() > 0) grande.setPointSizeF(grande.pointSizeF() + 6);
    marca->setFont(grande);
    marca->setGeometry(12, 16, 120, 32);

    QWidget* tipo = Pagina(PageControl1, "tsTipo");
    lblTitulo = Texto(tipo, QStringLiteral("Bem Vindo ao assistente de Backup."), true);
    lblExplicacao = Texto(tipo, QStringLiteral("Escolha o tipo de backup que deseja fazer:"));
    rbCompleto = Opcao(tipo, "rbCompleto", QStringLiteral("Completo"));
    FDescricoesTipo << rbCompleto
                    << Texto(tipo,
                             QStringLiteral("Faz uma cópia completa de todos os dados e arquivos de configuração do "
                                            "sistema (Recomendável)"),
                             false, 20);
    rbBancoDados = Opcao(tipo, "rbBancoDados", QStringLiteral("Banco de Dados"));
    FDescricoesTipo << rbBancoDados
                    << Texto(tipo, QStringLiteral("Faz uma cópia somente do banco de dados do sistema."), false, 20);
    rbArquivosSistema = Opcao(tipo, "rbArquivosSistema", QStringLiteral("Arquivos do Sistema"));
    FDescricoesTipo << rbArquivosSistema
                    << Texto(tipo, QStringLiteral("Faz uma cópia de todos os arquivos do sistema incluindo a "
                                                  "configuração."),
                             false, 20);
    rbCompleto->setChecked(true);
    Fim(tipo);

    QWidget* compactacao = Pagina(PageControl1, "tsCompactacao");
    Texto(compactacao, QStringLiteral("Que tipo de compactação deseja usar?"), true);
    rbSuper = Opcao(compactacao, "rbSuper", QStringLiteral("Super"));
    Texto(compactacao, QStringLiteral("Compactação máxima, mais demorada."), false, 20);
    rbNormal = Opcao(compactacao, "rbNormal", QStringLiteral("Normal"));
    Texto(compactacao, QStringLiteral("Compactação normal, mais rápida."), false, 20);
    rbNormal->setChecked(true);
    Fim(compactacao);

    QWidget* caminhos = Pagina(PageControl1, "tsCaminhos");
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    const auto edicao = [&](const char* Nome, const QString& Rotulo, bool SoLeitura) {
        auto* e = new QLineEdit(caminhos);
        e->setObjectName(QLatin1String(Nome));
        e->setReadOnly(SoLeitura);
        form->addRow(Rotulo, e);
        return e;
    };
    edtServidor = edicao("edtServidor", QStringLiteral("Computador Servidor do Banco de Dados:"), true);
    edtBancoDados = edicao("edtBancoDados", QStringLiteral("Localização do Banco de Dados:"), true);
    edtArquivos = edicao("edtArquivos", QStringLiteral("Localização dos Arquivos do sistema:"), false);
    static_cast<QVBoxLayout*>(caminhos->layout())->addLayout(form);
    Fim(caminhos);

    QWidget* processo = Pagina(PageControl1, "tsProcesso");
    Texto(processo, QStringLiteral("Status do processo de backup."), true);
    pbProgresso = new QProgressBar(processo);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setValue(0);
    processo->layout()->addWidget(pbProgresso);
    lstStatus = new QListWidget(processo);
    lstStatus->setObjectName(QStringLiteral("lstStatus"));
    lstStatus->setSelectionMode(QAbstractItemView::NoSelection);
    // The engine reports thousands of lines, each shown as it comes.
    lstStatus->setUniformItemSizes(true);
    lstStatus->addItem(QStringLiteral("Status da cópia..."));
    processo->layout()->addWidget(lstStatus);

    QWidget* concluido = Pagina(PageControl1, "tsConcluido");
    Texto(concluido, QStringLiteral("Operação Concluída."), true);
    chkMostrarArquivos = new QCheckBox(QStringLiteral("Mostrar Arquivos"), concluido);
    chkMostrarArquivos->setObjectName(QStringLiteral("chkMostrarArquivos"));
    chkMostrarArquivos->setChecked(true);
    concluido->layout()->addWidget(chkMostrarArquivos);
    Fim(concluido);

    PageControl1->setCurrentIndex(pgTipo);

    const TLocalConfig& local = GetLocalConfig();
    FServidor = local.GetServerName();
    FPastaBackup = local.GetPastaBackup();
    // "localhost" names the server through TCP from this station; any other
    // spelling counts as another computer, as the station file always did.
    FEhServidor = FServidor.isEmpty() || FServidor == QLatin1String("localhost");
    if (!FEhServidor) {
        for (QWidget* w : FDescricoesTipo) w->setVisible(false);
        rbArquivosSistema->setChecked(true);
        lblTitulo->setText(
            QStringLiteral("Bem Vindo ao assistente de Backup.\nBackup somente dos arquivos do sistema."));
        lblExplicacao->setText(
            QStringLiteral("Atenção, o sistema detectou que esse computador não é o servidor de Banco de Dados. "
                           "O backup realizado nesta estação, será somente dos arquivos do sistema."));
    }
    edtServidor->setText(FServidor);
    edtBancoDados->setText(CaminhoBanco);
    edtArquivos->setText(QDir::toNativeSeparators(PastaDoPrograma()));
    AtualizarBotoes();
}

bool TfrmDlgBRWizard::EhUltimaPagina() const { return PageControl1->currentIndex() == pgConcluido; }

void TfrmDlgBRWizard::Registrar(const QString& Linha) {
    lstStatus->addItem(Linha);
    lstStatus->scrollToBottom();
}

void TfrmDlgBRWizard::Avancar() {
    TfrmWizard::Avancar();
    if (PageControl1->currentIndex() != pgProcesso) return;
    EsconderBotao(0);
    try {
        ExecutarBackup();
    } catch (const std::exception& E) {
        FBackupConcluido = false;
        const QString motivo = QStringLiteral("O Backup não pode ser concluído. Motivo: ") + Mensagem(E);
        MessageBox(motivo, Titulo, MB_ICONWARNING);
        // The user has the reason; closing doesn't ask again.
        FSairSemPerguntar = true;
        const auto fechar = qScopeGuard([this] {
            if (Modal())
                SetModalResult(mrCancel);
            else
                Close();
        });
        GravarLogSistema(motivo, 2, true);
        return;
    }
    FBackupConcluido = true;
    TfrmWizard::Avancar();
    EsconderBotao(0);
    MessageBox(QStringLiteral("Backup realizado com sucesso"), Titulo, MB_ICONWARNING);
    GravarLogSistema(QStringLiteral("Backup realizado com sucesso."), 2, true);
}

void TfrmDlgBRWizard::ExecutarBackup() {
    btnCancelar->setEnabled(false);
    TCursorGuard ampulheta;
    const QString sufixo = FormatDateTime(QStringLiteral("ddmmyyyy_hhnn"), Now());
    TArquivoCab cab;
    QString gbk;
    const auto fim = qScopeGuard([&] {
        btnCancelar->setEnabled(true);
        // The engine's file lives only while the cabinet is built.
        if (!gbk.isEmpty()) QFile::remove(gbk);
    });
    try {
        if (FPastaBackup.trimmed().isEmpty() || !DirectoryExists(FPastaBackup))
            throw Exception(
                QStringLiteral("Diretório de armazenamento do arquivo de backup inválido!\nSelecione: "
                               "(Configurações/Backup), defina o diretório e tente novamente."));
        cab.Abrir(QDir(FPastaBackup).filePath(QStringLiteral("Backup_") + sufixo + QStringLiteral(".cab")));
        if (rbCompleto->isChecked() || rbBancoDados->isChecked()) {
            gbk = QDir(FPastaBackup).filePath(QStringLiteral("quindora_") + sufixo + QStringLiteral(".gbk"));
            CopiarBanco(cab, gbk);
        }
        if (rbCompleto->isChecked() || rbArquivosSistema->isChecked()) CopiarArquivos(cab, gbk);
    } catch (...) {
        try {
            cab.Fechar();
        } catch (const std::exception&) {
            // the failure already on its way is the one to report
        }
        throw;
    }
    cab.Fechar();
}

void TfrmDlgBRWizard::CopiarBanco(TArquivoCab& Cab, const QString& Gbk) {
    const TLocalConfig& local = GetLocalConfig();
    fb::ServiceParams servico;
    servico.server = FServidor;
    servico.user = local.GetDbUser();
    servico.password = local.GetDbPassword();
    pbProgresso->setMaximum(4000);
    pbProgresso->setValue(0);
    try {
        QElapsedTimer tela;
        tela.start();
        fb::Services::Backup(servico, CaminhoBanco, Gbk, [&](const QString& Linha) {
            Registrar(Linha);
            pbProgresso->setValue(std::min(pbProgresso->value() + 1, pbProgresso->maximum()));
            // Repainting after each of the engine's thousands of lines costs
            // more than the backup; a few times a second keeps the screen live.
            if (tela.elapsed() >= 100) {
                Application->ProcessMessages();
                tela.restart();
            }
        });
        Registrar(QStringLiteral("Adicionando, ") + QDir::toNativeSeparators(Gbk) +
                  QStringLiteral(" ao arquivo de backup."));
        Cab.Adicionar(Gbk, QFileInfo(Gbk).fileName());
        Registrar(QStringLiteral("* Banco de dados compactado com sucesso! *"));
        pbProgresso->setValue(pbProgresso->maximum());
    } catch (const std::exception& E) {
        Registrar(QStringLiteral("Ocorreu o seguinte erro ao tentar compactar o banco de dados!: ") + Mensagem(E));
        throw;
    }
}

void TfrmDlgBRWizard::CopiarArquivos(TArquivoCab& Cab, const QString& Gbk) {
    QFileInfoList arquivos = QDir(edtArquivos->text().trimmed()).entryInfoList(QDir::Files, QDir::Name);
    // The backup folder may be the program's own.
    arquivos.removeIf([&](const QFileInfo& A) { return !Gbk.isEmpty() && A.absoluteFilePath() == QFileInfo(Gbk).absoluteFilePath(); });
    if (edtArquivos->text().trimmed().isEmpty() || arquivos.isEmpty())
        throw Exception(QStringLiteral("Pelo menos um arquivo/diretório deve ser selecionado"));
    pbProgresso->setMaximum(int(arquivos.size()));
    for (int i = 0; i < arquivos.size(); ++i) {
        pbProgresso->setValue(i + 1);
        Registrar(QStringLiteral("Adicionando, ") + QDir::toNativeSeparators(arquivos[i].absoluteFilePath()) +
                  QStringLiteral(" ao arquivo de backup."));
        Cab.Adicionar(arquivos[i].absoluteFilePath(), arquivos[i].fileName());
        Application->ProcessMessages();
    }
}

bool TfrmDlgBRWizard::PodeFechar() {
    if (FBackupConcluido || FSairSemPerguntar) return true;
    FSairSemPerguntar =
        MessageBox(QStringLiteral("Atenção, o backup não foi concluído! \ntem certeza que deseja cancelar o backup?"),
                   Titulo, MB_ICONWARNING | MB_YESNO) == IDYES;
    return FSairSemPerguntar;
}

void TfrmDlgBRWizard::Cancelar() {
    if (PodeFechar()) TfrmWizard::Cancelar();
}

void TfrmDlgBRWizard::FormCloseQuery(bool& CanClose) {
    TfrmWizard::FormCloseQuery(CanClose);
    if (CanClose) CanClose = PodeFechar();
}

void TfrmDlgBRWizard::AoConcluir() {
    TfrmWizard::AoConcluir();
    if (chkMostrarArquivos->isChecked()) TServicos::Shell().Abrir(FPastaBackup);
}
