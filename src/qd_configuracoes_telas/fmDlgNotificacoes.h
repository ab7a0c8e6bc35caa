// Unit fmDlgNotificacoes: the user's notification inbox ("Central de
// notificações"). One modeless instance lives until the program ends; it
// reloads itself when the database posts NOTIF_EVENT.
#pragma once

#include <ActnList.h>
#include <DBClient.h>
#include <Forms.h>
#include <IBEvents.h>
#include <uCaixaNotificacoes.h>

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TDBGrid;
class Exception;

class TfrmDlgNotificacoes : public TForm {
    Q_OBJECT
public:
    explicit TfrmDlgNotificacoes(QWidget* Owner = nullptr);
    ~TfrmDlgNotificacoes() override;

    // Creates the single instance on first use (owned by the application) and shows it.
    static void Exibir();
    // The single instance, null before the first Exibir.
    static TfrmDlgNotificacoes* Instancia();
    // Called by the main window when new notifications arrived while the inbox is visible.
    void Recarregar() { Atualizar(); }

    void Atualizar();
    void Ordenar(const QString& Campo, const QString& Direcao);
    void AtualizarContador();
    void MarcarComoLida();
    void GravarLido(bool Lido);
    void DesativarNotificacao();

    // Handlers, public so the main window and tests drive them as the user does.
    void cboExibicaoChange();
    void cboOrdemChange();
    void edtPesquisarChange();
    void Timer1Timer();
    void btnMarcarComoLidoNaoLidoClick();
    void actMarcarTodasComoLidaExecute();
    void actSelecionarTodasExecute();
    void actExcluirNotificacaoExecute();
    void AtualizarAcoes();

    TActionList Acoes{this};
    TAction* actMarcarTodasComoLida{};
    TAction* actSelecionarTodas{};
    TAction* actDesativarNotificacao{};
    TAction* actExcluirNotificacao{};
    TAction* actMarcarComoLida{};

    QComboBox* cboExibicao{};
    QComboBox* cboOrdem{};
    QLineEdit* edtPesquisar{};
    TDBGrid* dbgNotificacoes{};
    QLabel* lblQtdeNotificacoes{};
    QLabel* lblQtdeNotificacoesSelecionadas{};
    QPushButton* btnMarcarComoLidoNaoLido{};
    QPushButton* btnMarcarTodosComoLido{};
    QPlainTextEdit* memConteudoNotificacao{};
    QMenu* popNotificacoes{};
    QTimer Timer1{this};

    // The inbox's transaction, query and provider: the rules write what the
    // window changes.
    TCaixaNotificacoes FCaixa;
    TClientDataSet cdsNotificacoes{this};
    TDataSource DSNotificacoes{this};
    TIBEvents IBEvents1{this};

    bool MarcandoLeitura = false;
    QString UltimoErroAplicacao;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void CriarComponentes();
    void AoMarcarNotificacao(const Exception* Erro);
    void AtualizarSelecao();
    void Gravar(const std::function<void()>& Alteracao, const QString& Falha);
    void MostrarConteudo();
    bool ListaVazia() const;
    bool AceitaPesquisa(TDataSet& DataSet) const;
    QString FPesquisa;  // upper case; empty: no search
};
