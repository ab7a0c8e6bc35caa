#include "uTelasCompras.h"

#include "dmPedidosCompra.h"
#include "repPedidoCompra.h"

#include <DB.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <ztCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QToolButton>

void DefinirColunas(TDBGrid& Grade, std::initializer_list<TColunaGrade> Colunas) {
    for (const TColunaGrade& c : Colunas)
        Grade.Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
}

TDBEdit* NovaCaixaSomenteLeitura(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo) {
    auto* edit = new TDBEdit(Pai, QString::fromLatin1(Nome));
    edit->SetDataSource(&Fonte);
    edit->SetDataField(QString::fromLatin1(Campo));
    edit->SetReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    edit->setPalette(p);
    return edit;
}

QToolButton* BotaoPesquisa(QWidget* Pai, const char* Nome) {
    auto* b = new QToolButton(Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setFocusPolicy(Qt::NoFocus);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    b->setIcon(lupa);
    return b;
}

TztEdit* CaixaCodigo(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esInteger);
    e->SetMaxLength(Digitos);
    e->SetAlignment(taRightJustify);
    e->setFixedWidth(90);
    return e;
}

TztEdit* CaixaNome(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetColor(QColor(192, 192, 192));
    e->setMinimumWidth(260);
    return e;
}

QComboBox* ComboComparador(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems({QString::fromUtf8("Igual à..."), QStringLiteral("Diferente de..."), QStringLiteral("Vazio"),
                 QString::fromUtf8("Não vazio")});
    return c;
}

bool TemDireitoCompras(const QString& Chave, bool Consulta) {
    if (!UsuarioLogado) return false;
    return Consulta ? UsuarioLogado->Permissoes().PodeConsultar(Chave) : UsuarioLogado->Permissoes().PodeAcessar(Chave);
}

void ExigirDireitoCompras(const char* Chave, bool Consulta) {
    if (!TemDireitoCompras(QLatin1String(Chave), Consulta)) throw ESecurityError(QStringLiteral("Acesso negado"));
}

void RegistrarTelasCompras() { DefinirImprimirPedidoCompra(&TqrPedidoCompra::Imprimir); }

void RemoverTelasCompras() { DefinirImprimirPedidoCompra({}); }
