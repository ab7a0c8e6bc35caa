#include "uTelasCompras.h"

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

void FormatarCampos(TDataSet& Dados, std::initializer_list<std::pair<const char*, const char*>> Formatos) {
    for (const auto& [campo, formato] : Formatos)
        Dados.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QString::fromLatin1(formato));
    Dados.DisableControls();
    Dados.EnableControls();
}

QString CondicaoEmLista(TParams& Parametros, const QString& Coluna, const QString& Prefixo, const QStringList& Letras) {
    if (Letras.isEmpty()) return {};
    QStringList nomes;
    for (int i = 0; i < Letras.size(); ++i) {
        const QString nome = Prefixo + QString::number(i);
        Parametros.CreateParam(ftString, nome).SetAsString(Letras[i]);
        nomes << u':' + nome;
    }
    return Coluna + QStringLiteral(" in (") + nomes.join(QStringLiteral(", ")) + u')';
}

QString CondicaoLetras(TParams& Parametros, const QVariant& Lista, const QString& Coluna, const QString& Prefixo) {
    if (Lista.isNull() || !Lista.isValid()) return {};
    const QStringList letras = Lista.toStringList();
    return letras.isEmpty() ? QStringLiteral("1 = 0") : CondicaoEmLista(Parametros, Coluna, Prefixo, letras);
}

QString CondicaoNumero(TParams& Parametros, const QString& Coluna, int Comparador, int Numero, const QString& Parametro,
                       const QString& ErroNumero, const QString& ErroComparador) {
    switch (Comparador) {
        case 0:
        case 1:
            if (Numero == 0) throw uAppCore::EValidationError(ErroNumero);
            Parametros.CreateParam(ftInteger, Parametro).SetAsInteger(Numero);
            return Coluna + (Comparador == 0 ? QStringLiteral(" = :") : QStringLiteral(" <> :")) + Parametro;
        case 2: return Coluna + QStringLiteral(" is null");
        case 3: return Coluna + QStringLiteral(" is not null");
        default: throw uAppCore::EValidationError(ErroComparador);
    }
}

QString CondicaoPeriodo(TParams& Parametros, const IPeriodo& Periodo, const QString& Coluna, const QString& Prefixo) {
    const QVariant ini = Periodo.GetDataInicial(), fin = Periodo.GetDataFinal();
    if (ini.isNull() || fin.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um período válido e tente novamente"));
    Parametros.CreateParam(ftDateTime, Prefixo + QStringLiteral("_ini")).SetAsDateTime(DateOf(VarToDateTime(ini)));
    Parametros.CreateParam(ftDateTime, Prefixo + QStringLiteral("_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(fin)));
    return QStringLiteral("%1 between :%2_ini and :%2_fin").arg(Coluna, Prefixo);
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
