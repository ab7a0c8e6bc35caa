#include "repAuxBalanco.h"

#include "uRelatoriosProdutos.h"

#include <Classes.h>
#include <Forms.h>
#include <QRCtrls.h>

TqrAuxBalanco::TqrAuxBalanco(const TStrings* Condicoes, const QString& Ordem) {
    SetTitulo(QStringLiteral("ESTOQUE POR CLASSE - ANALÍTICO"));
    qryDados.Campos = QStringLiteral(
        "p.acodproduto, p.adescricao, p.areferencia, p.marca, p.aunidade, p.nestoqAtual, c.adescricao as "
        "adescricaoclasse, s.adescricao as adescricaosubclasse");
    qryDados.Tabelas = QStringLiteral(
        "produtos p left join classes c on (p.aclasse = c.acodclasse) left join subclasses s on (p.asubclasse = "
        "s.acodsubclasse)");
    if (Condicoes) qryDados.Condicoes.Assign(*Condicoes);
    qryDados.Ordem = QStringLiteral("c.adescricao, s.adescricao, p.adescricao");
    if (!Ordem.trimmed().isEmpty()) qryDados.Ordem += QStringLiteral(", ") + Ordem;
    qryDados.MontarSQL();

    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbContinuacao = qrbColumnHeader->ChildBand();
    qrbContinuacao->Height = 18;
    qrbDetail = AddBand(rbDetail, 22, QStringLiteral("qrbDetail"));
    qrbRodapeSubClasse = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeSubClasse"));
    auto campo = [this](const char* Nome) {
        return [this, Nome] { return QVariant(qryDados.FieldByName(QString::fromLatin1(Nome)).AsString()); };
    };
    qrgClasse = AddGroup(QStringLiteral("qrgClasse"), campo("ADESCRICAOCLASSE"), nullptr);
    qrgSubClasse = AddGroup(QStringLiteral("qrgSubClasse"), campo("ADESCRICAOSUBCLASSE"), qrbRodapeSubClasse);
    for (auto [banda, rotulo, coluna, left] :
         {std::tuple{qrgClasse->Header, "CLASSE:", "ADESCRICAOCLASSE", 0},
          std::tuple{qrbContinuacao, "CLASSE:", "ADESCRICAOCLASSE", 0},
          std::tuple{qrgSubClasse->Header, "SUBCLASSE:", "ADESCRICAOSUBCLASSE", 20}}) {
        banda->Height = 18;
        banda->AddLabel(QString::fromLatin1(rotulo), left, 2, 90)->Font = FonteRelatorio(11, true);
        banda->AddDBText(qryDados, QString::fromLatin1(coluna), left + 94, 2, 400)->Font = FonteRelatorio(11, true);
    }
    RepetirGrupoNasPaginas(*this, *qrbDetail, *qrbContinuacao, campo("ADESCRICAOCLASSE"));

    const TColunaRelatorio colunas[] = {{"CÓDIGO", "ACODPRODUTO", 0, 60},
                                        {"DESCRIÇÃO", "ADESCRICAO", 64, 220},
                                        {"REFERÊNCIA", "AREFERENCIA", 288, 100},
                                        {"ESTOQUE", "NESTOQATUAL", 392, 60, "##,##0.###", true},
                                        {"UND", "AUNIDADE", 456, 34},
                                        {"MARCA", "MARCA", 494, 100}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 10, colunas);
    // The groups' names are in their own bands; the counted quantity is
    // written by hand in the box.
    qrbColumnHeader->AddLabel(QStringLiteral("CONTAGEM"), 600, 2, 100)->Font = FonteRelatorio(10, true);
    qrbDetail->AddShape(qrsRectangle, 600, 2, 100, 18);
    qrbRodapeSubClasse->AddLabel(QStringLiteral("Qtde Produtos:"), 392, 3, 120)->Font = FonteRelatorio(10, true);
    TQRExpr* qtde = qrbRodapeSubClasse->AddExpr(TQRAggregate::Count(), 516, 3, 60);
    qtde->Font = FonteRelatorio(10, true);
    qtde->Alignment = Qt::AlignRight;
    qtde->ResetAfterPrint = true;
}

void TqrAuxBalanco::Visualizar(const TStrings* Condicoes, const QString& Ordem) {
    TqrAuxBalanco relatorio(Condicoes, Ordem);
    relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}
