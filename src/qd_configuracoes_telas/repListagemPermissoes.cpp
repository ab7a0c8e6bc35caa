#include "repListagemPermissoes.h"

#include "repListagemEstacoes.h"

#include <dmUsuarios.h>

#include <memory>

namespace repListagemPermissoes_impl {

struct TColunaDireito {
    const char* Campo;
    const char* Titulo;
    bool (IPermissao::*Tem)() const;
};
const TColunaDireito Direitos[] = {{"ACE", "Acessar", &IPermissao::PodeAcessar},
                                   {"INC", "Incluir", &IPermissao::PodeIncluir},
                                   {"ALT", "Alterar", &IPermissao::PodeAlterar},
                                   {"CON", "Consult", &IPermissao::PodeConsultar},
                                   {"EXC", "Excluir", &IPermissao::PodeExcluir},
                                   {"IMP", "Imprim.", &IPermissao::PodeImprimir}};

}  // namespace repListagemPermissoes_impl

using namespace repListagemPermissoes_impl;

TqrListagemPermissoes::TqrListagemPermissoes() {
    SetTitulo(QStringLiteral("LISTAGEM DE PERMISSOES DO USUÁRIO"));
    cdsDados.FieldDefs().Add(QStringLiteral("ACODUSUARIO"), ftInteger);
    cdsDados.FieldDefs().Add(QStringLiteral("ANOMEUSUARIO"), ftString, 30);
    cdsDados.FieldDefs().Add(QStringLiteral("ADESCPROGRAMA"), ftString, 100);
    for (const TColunaDireito& d : Direitos) cdsDados.FieldDefs().Add(QString::fromLatin1(d.Campo), ftString, 1);
    cdsDados.CreateDataSet();
    DataSet = &cdsDados;
    qrbColumnHeader->AddLabel(QStringLiteral("Nome Permissão"), 0, 2, 330)->Font = FonteRelatorio(11, true);
    qrbDetail->AddDBText(cdsDados, QStringLiteral("ADESCPROGRAMA"), 0, 1, 330)->Font = FonteRelatorio(11);
    qreal left = 340;
    for (const TColunaDireito& d : Direitos) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QString::fromLatin1(d.Titulo), left, 2, 62);
        l->Font = FonteRelatorio(11, true);
        l->Alignment = Qt::AlignHCenter;
        TQRDBText* t = qrbDetail->AddDBText(cdsDados, QString::fromLatin1(d.Campo), left, 1, 62);
        t->Font = FonteRelatorio(11);
        t->Alignment = Qt::AlignHCenter;
        left += 63;
    }
    qrbInfoComplementar->Enabled = true;
    qrlUsuario = qrbInfoComplementar->AddLabel(QString(), 0, 1, 500);
    qrlUsuario->Font = FonteRelatorio(11, true);
    qrlUsuario->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = QStringLiteral("Usuário: %1-%2").arg(FCodigo, 3, 10, QLatin1Char('0')).arg(FNome);
    };
}

bool TqrListagemPermissoes::CarregarUsuario(int Codigo) {
    auto usuarios = std::make_unique<TUsuarios>();
    if (!usuarios->FindByKey(Codigo)) return false;
    FCodigo = Codigo;
    FNome = usuarios->GetNome();
    TPermissoes& p = usuarios->Permissoes();
    cdsDados.EmptyDataSet();
    for (int i = 0; i < p.Count(); ++i) {
        const IPermissaoPtr item = p.GetItem(i);
        cdsDados.Append();
        cdsDados.FieldByName(QStringLiteral("ACODUSUARIO")).SetAsInteger(Codigo);
        cdsDados.FieldByName(QStringLiteral("ANOMEUSUARIO")).SetAsString(FNome);
        cdsDados.FieldByName(QStringLiteral("ADESCPROGRAMA")).SetAsString(item->GetDescricao());
        for (const TColunaDireito& d : Direitos)
            cdsDados.FieldByName(QString::fromLatin1(d.Campo))
                .SetAsString(((*item).*d.Tem)() ? QStringLiteral("X") : QStringLiteral("-"));
        cdsDados.Post();
    }
    cdsDados.MergeChangeLog();
    cdsDados.First();
    return true;
}

void TqrListagemPermissoes::qrGenericoBeforePrint(bool& PrintReport) {
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
    PrintReport = cdsDados.Active();
    cdsDados.First();
}

void TqrListagemPermissoes::Visualizar(int Codigo) {
    auto rel = std::make_unique<TqrListagemPermissoes>();
    rel->CarregarUsuario(Codigo);
    VisualizarListagem(*rel);
}
