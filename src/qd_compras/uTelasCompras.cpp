#include "uTelasCompras.h"

#include <DB.h>
#include <DBGrids.h>
#include <dmImageLists.h>
#include <ztDBEdits.h>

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

QToolButton* NovoBotaoPesquisa(QWidget* Pai, const char* Nome) {
    auto* botao = new QToolButton(Pai);
    botao->setObjectName(QString::fromLatin1(Nome));
    botao->setFocusPolicy(Qt::NoFocus);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    botao->setIcon(lupa);
    return botao;
}
