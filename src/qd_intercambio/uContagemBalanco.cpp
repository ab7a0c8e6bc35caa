#include "uContagemBalanco.h"

#include <Cp1252.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <uAppCore.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QStringDecoder>

namespace uContagemBalanco_impl {

// Digits, an optional "," and decimals: what a collector writes. A "." is
// refused rather than guessed: "1.000" may mean one or a thousand.
bool LerQuantidade(const QString& Texto, double& Valor) {
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,12}(,[0-9]{1,6})?$"));
    if (!numero.match(Texto).hasMatch()) return false;
    Valor = QString(Texto).replace(u',', u'.').toDouble();
    return true;
}

QString Decodificar(const QByteArray& Conteudo) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(Conteudo);
    if (utf8.hasError()) texto = Cp1252::Decode(Conteudo);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
}

// The widest identification a product has: its reference.
constexpr int TamanhoMaximoIdentificacao = 100;

QString Trecho(const QString& Texto) { return Texto.size() > 40 ? Texto.left(40) + QStringLiteral("...") : Texto; }

// The products of the company that pass Filtro, ordered by description.
void AbrirProdutos(TIBQuery& Query, const QString& Filtro) {
    Query.SetDatabase(&Connection->GetDatabase());
    Query.SetTransaction(&Connection->GetTransaction());
    Query.SQL().SetText(QStringLiteral("select acodproduto, acodbarras, adescricao, nprecovenda from produtos\r\n"
                                       "where acodempresa = :acodempresa and %1 = 'T'\r\norder by adescricao")
                            .arg(Filtro));
    Query.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Query.Open();
    Query.Last();
    Query.First();
}

}  // namespace uContagemBalanco_impl

using namespace uContagemBalanco_impl;

QList<TLinhaContagem> LerArquivoContagem(const QByteArray& Conteudo) {
    QList<TLinhaContagem> linhas;
    const QStringList texto = Decodificar(Conteudo).split(u'\n');
    for (int i = 0; i < texto.size(); ++i) {
        QString linha = texto[i];
        if (linha.endsWith(u'\r')) linha.chop(1);
        if (linha.trimmed().isEmpty()) continue;
        const QStringList campos = linha.split(u';');
        const int numero = i + 1;
        if (campos.size() != 2)
            throw EArquivoContagem(
                Format(QStringLiteral("Arquivo de contagem inválido. Linha %d: esperados 2 campos separados por \";\" "
                                      "(identificação do produto;quantidade), encontrados %d"),
                       {numero, int(campos.size())}));
        TLinhaContagem l;
        l.Linha = numero;
        l.Identificacao = campos[0];
        if (l.Identificacao.trimmed().isEmpty())
            throw EArquivoContagem(Format(
                QStringLiteral("Arquivo de contagem inválido. Linha %d, campo identificação do produto: vazio"),
                {numero}));
        // No code, barcode or reference is longer: such a line names no product.
        if (l.Identificacao.trimmed().size() > TamanhoMaximoIdentificacao)
            throw EArquivoContagem(Format(QStringLiteral("Arquivo de contagem inválido. Linha %d, campo identificação "
                                                         "do produto: \"%s\" tem %d caracteres, mais que os %d de uma "
                                                         "referência"),
                                          {numero, Trecho(l.Identificacao.trimmed()),
                                           int(l.Identificacao.trimmed().size()), TamanhoMaximoIdentificacao}));
        const QString quantidade = campos[1].trimmed();
        if (!LerQuantidade(quantidade, l.Quantidade))
            throw EArquivoContagem(Format(QStringLiteral("Arquivo de contagem inválido. Linha %d, campo quantidade: "
                                                         "\"%s\" não é um número (use vírgula decimal, ex.: 12,5)"),
                                          {numero, Trecho(quantidade)}));
        linhas << l;
    }
    return linhas;
}

int TImportacaoContagem::Importar(const QString& Pasta, int Setor) {
    const QString nome = QDir(Pasta).filePath(ArquivoImportacaoContagem);
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(QStringLiteral("Não foi possível abrir o arquivo de importação \"%s\": %s"),
                                 {QDir::toNativeSeparators(nome), arquivo.errorString()}));
    // Read and checked whole before anything is written.
    const QList<TLinhaContagem> linhas = LerArquivoContagem(arquivo.readAll());
    arquivo.close();

    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    int gravados = 0;
    try {
        TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
        produtos.SetSetor(Setor);
        const bool porReferencia = Config->GetReferenciaOuCodigo();
        const bool porCodBarras = GetLocalConfig().GetUsarCodBarras();
        const TDateTime hoje = Date();
        // A product counted on several lines (shelf and stockroom, or by its
        // code and its barcode) holds their sum: the last line alone would
        // drop what the others counted.
        QStringList ordem;
        QHash<QString, double> somas;
        for (const TLinhaContagem& l : linhas) {
            const QString ident = l.Identificacao.trimmed();
            bool achou;
            if (porReferencia)
                achou = produtos.LocalizarPorReferencia(ident);
            else if (porCodBarras)
                // A scale label carries the product code in its characters 7 to 12.
                achou = produtos.LocalizarPorCodBarras(ident) ||
                        produtos.LocalizarPorCodigo(l.Identificacao.mid(6, 6).trimmed());
            else
                achou = produtos.LocalizarPorCodigo(ident);
            if (!achou) {
                if (!ContinuarSemProduto || !ContinuarSemProduto(l.Identificacao))
                    throw uAppCore::EValidationError(QStringLiteral("Operação cancelada pelo usuário"));
                continue;
            }
            const QString codigo = produtos.GetCodProduto();
            if (!somas.contains(codigo)) ordem << codigo;
            somas[codigo] += l.Quantidade;
            if (OnProgresso) OnProgresso(l.Identificacao + QStringLiteral(" - ") + produtos.GetDescricao());
        }
        for (const QString& codigo : ordem) {
            if (!produtos.LocalizarPorCodigo(codigo))
                throw uAppCore::EValidationError(
                    Format(QStringLiteral("O produto %s deixou de existir durante a importação da contagem"), {codigo}));
            produtos.SetQuantContada(hoje, somas.value(codigo));
            ++gravados;
        }
        sessao->Commit();
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) {
            try {
                sessao->Rollback();
            } catch (const Exception&) {
                // The import's own error is the one to tell.
            }
        }
        throw;
    }
    return gravados;
}

void ExportarContagemBalanco(const QString& Arquivo, const TExportadorBalanco::TProgressoEvent& Progresso) {
    TIBQuery produtos;
    AbrirProdutos(produtos, QStringLiteral("lbalanco"));
    const int total = produtos.RecordCount();
    if (total == 0) throw uAppCore::EValidationError(QStringLiteral("Erro: Não há produtos em balanço"));
    TExportadorBalanco exportador;
    exportador.SetArquivo(Arquivo);
    exportador.SetTotal(total);
    exportador.SetOnProgresso(Progresso);
    exportador.Exportar(produtos);
}

void ExportarItensBalanca(const QString& Arquivo, const QString& Departamento, const QString& TipoVenda,
                          const TExportadorPrix5_Toledo::TProgressoEvent& Progresso) {
    TIBQuery produtos;
    AbrirProdutos(produtos, QStringLiteral("lpesavel"));
    TExportadorPrix5_Toledo exportador;
    exportador.SetDepartamento(Departamento);
    exportador.SetTipoVenda(TipoVenda);
    exportador.SetArquivo(Arquivo);
    exportador.SetTotal(produtos.RecordCount());
    exportador.SetOnProgresso(Progresso);
    exportador.Exportar(produtos);
}
