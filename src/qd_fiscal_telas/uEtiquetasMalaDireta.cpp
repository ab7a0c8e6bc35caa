#include "uEtiquetasMalaDireta.h"

#include <DB.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <repMalaDireta.h>
#include <uImpressoraRaw.h>
#include <ztIBQuery.h>

namespace uEtiquetasMalaDireta_impl {

// Reset, 1/8-inch lines, 10 characters per inch without condensed, draft.
const char ConfiguracaoImpressora[] = "\x1B\x40\x1B\x30\x1B\x50\x12\x1B\x78\x00";

QString Campo(TDataSet& D, const QString& Nome) { return D.FieldByName(Nome).AsString(); }

}  // namespace uEtiquetasMalaDireta_impl

using namespace uEtiquetasMalaDireta_impl;

QString TEtiquetaMalaDireta::LinhaEndereco() const {
    return Numero.trimmed().isEmpty() ? Endereco : Endereco + QStringLiteral(", ") + Numero;
}

void TEtiquetasMalaDireta::Adicionar(std::unique_ptr<TEtiquetaMalaDireta> Etiqueta) {
    FEtiquetas.push_back(std::move(Etiqueta));
}

TEtiquetaMalaDireta& TEtiquetasMalaDireta::GetEtiqueta(int Index) const { return *FEtiquetas.at(size_t(Index)); }

QStringList TEtiquetasMalaDireta::Linhas() const {
    QStringList linhas;
    for (const auto& e : FEtiquetas)
        for (const QString& l : {QString(), e->Nome, e->LinhaEndereco(), e->Bairro, e->CidadeUF, e->CEP, QString(),
                                 QString()})
            linhas << l.left(LarguraEtiqueta);
    return linhas;
}

void TEtiquetasMalaDireta::Imprimir(int PrinterIndex) const {
    const QStringList linhas = Linhas();
    TImpressoraRaw& impressora = Printer();
    impressora.SetPrinterIndex(PrinterIndex);
    impressora.BeginDoc();
    try {
        SetPassthruRow(0);
        PassthruWrite(QByteArray(ConfiguracaoImpressora, sizeof ConfiguracaoImpressora - 1));
        for (int i = 0; i < 5; ++i) PassthruWriteLn(QString());
        for (const QString& l : linhas) PassthruWriteLn(l);
    } catch (...) {
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}

std::unique_ptr<TEtiquetaMalaDireta> TEtiquetasMalaDireta::CriarEtiqueta(int TipoEndereco, TDataSet& DataSet) {
    const QString sufixo = TipoEndereco == 1 ? QString() : QStringLiteral("2");
    const auto campo = [&](const char* Nome) { return Campo(DataSet, QLatin1String(Nome) + sufixo); };
    auto e = std::make_unique<TEtiquetaMalaDireta>();
    e->Nome = Campo(DataSet, QStringLiteral("nome"));
    e->Endereco = campo("endereco");
    e->Numero = campo("numero");
    e->Bairro = campo("bairro");
    e->CidadeUF = campo("cidade") + u'-' + campo("uf");
    e->CEP = campo("cep");
    return e;
}

int TEtiquetasMalaDireta::ImpressoraRelatorios() {
    const QString nome = GetLocalConfig().ImpressoraRelatorios().GetNomeImpPadrao();
    if (nome.isEmpty()) return -1;
    const QStringList lista = Printer().Printers();
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    throw EPrinter(QStringLiteral("Impressora p/ relatórios não definida ou inválida"));
}

int TitulosVencidos(int Cliente) {
    TztIBQuery q;
    q.SetDatabase(&Connection->GetDatabase());
    q.SetTransaction(&Connection->GetTransaction());
    q.SQL().SetText(QStringLiteral("select Count(*) from contasreceber "
                                   "where status = 'A' and data_vencto < 'today' and cliente_id = :cliente_id"));
    q.Params().ParamByName(QStringLiteral("cliente_id")).SetAsInteger(Cliente);
    q.Open();
    return q.Fields()[0].AsInteger();
}

std::unique_ptr<TqrMalaDireta> CriarCartasMalaDireta(int Nivel, const QList<int>& Clientes, int TipoEndereco) {
    auto carta = std::make_unique<TqrMalaDireta>();
    QStringList devedores;
    for (int cliente : Clientes)
        if (TitulosVencidos(cliente) > 0) devedores << QString::number(cliente);
    if (Clientes.size() == 1 && devedores.isEmpty()) {
        MessageBox(QStringLiteral("O cliente selecionado não está em debito com a empresa"), QStringLiteral("Aviso"),
                   MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    carta->QRStringsBand1->Items = devedores;
    const QString textos[] = {Config->GetCobranca1(), Config->GetCobranca2(), Config->GetCobranca3(),
                              Config->GetCobranca4()};
    carta->qrmObservacao->Lines = QStringList{textos[qBound(1, Nivel, 4) - 1]};
    carta->TipoEndereco = TipoEndereco;
    return carta;
}
