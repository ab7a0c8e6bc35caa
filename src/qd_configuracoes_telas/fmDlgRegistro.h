// Unit fmDlgRegistro: the system information dialog: a tree of pages (general
// facts of the company, user, station and database; the operating system with
// a memory view refreshed every second) and a two-column list of items.
#pragma once

#include "SysInfo.h"

#include <fmDlgOkCancelHelpApp.h>

#include <QList>
#include <QPair>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

using TLinhasInfo = QList<QPair<QString, QString>>;

class TfrmDlgRegistro : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgRegistro(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Exibir();

    // The rows of each page. The general one reads the database in a session
    // of its own; its errors reach the caller.
    static TLinhasInfo LinhasGerais();
    static TLinhasInfo LinhasSistema();
    static TLinhasInfo LinhasMemoria(const TStatusMemoria& Status);
    // "%f MB" as written here: two decimals after a comma, no grouping.
    static QString TextoMB(std::uint64_t Bytes);

    void TreeView1Change(QTreeWidgetItem* Node);
    void Timer1Timer();

protected:
    void FormCreate() override;
    // The memory status the timer shows; tests give their own.
    virtual TStatusMemoria LerMemoria() const;

    QTreeWidget* TreeView1{};
    QTreeWidget* ListView1{};
    QFrame* pnlRAM{};
    QProgressBar* gauMemUtilizada1{};
    QProgressBar* gauMemUtilizada2{};
    QLabel* lblPercentual{};
    QLabel* lblRamUsada{};
    QTimer* Timer1{};

private:
    void CriarComponentes();
    void Preencher(const TLinhasInfo& Linhas);
};
