#include "dmDownloadImagesFromFDB.h"

#include <dmUploadImagesFromPathModel.h>
#include <uQDImageViewUtils.h>

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <DB.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace dmDownloadImagesFromFDB_impl {

constexpr int TamanhoPaginaFotos = 20;


}  // namespace dmDownloadImagesFromFDB_impl

using namespace dmDownloadImagesFromFDB_impl;

bool TDownloadImageFromFDB::Progresso(const QString& Texto, int Atual, int Total) {
    bool cancelar = false;
    if (OnProgresso) OnProgresso(Texto, Atual, Total, cancelar);
    return cancelar;
}

void TDownloadImageFromFDB::SalvarImagem(const QByteArray& Stream, const QString& Arquivo) {
    if (Stream.isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("O stream da imagem não foi gerado. Entre em contato com a Balvenforge"));
    QImage imagem;
    if (!imagem.loadFromData(Stream)) throw EReadError(QStringLiteral("A foto não é uma imagem legível"));
    if (QFile::exists(Arquivo)) QFile::remove(Arquivo);
    if (!imagem.save(Arquivo, "PNG"))
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(Arquivo));
}

void TDownloadImageFromFDB::ExtrairImagens(const QString& Pasta, bool PorMarca, int TipoIdentificacao) {
    const QString chave = TUploadImagesFromPathModel::ColunaChave(TipoIdentificacao);
    IConsultaPtr q = NovaConsultaNoContexto({});
    // Each company codes its own products: another company's photo of the
    // same code would overwrite this one's file.
    const QString empresa = CodigoEmpresaAtual();
    q->GetSQL().SetText(QStringLiteral("select count(*) from produtos p where octet_length(p.gfotoproduto) > 0 and "
                                       "p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    q->Open();
    const int total = q->Fields()[0].AsInteger();
    const int paginas = (total + TamanhoPaginaFotos - 1) / TamanhoPaginaFotos;
    Ignoradas.clear();
    int pagina = 1;
    for (int deslocamento = 0; deslocamento < total; deslocamento += TamanhoPaginaFotos, ++pagina) {
        if (Progresso(QStringLiteral("Processando... Carregando os próximos %1 registros do banco de dados").arg(TamanhoPaginaFotos),
                      pagina, paginas))
            throw uAppCore::EValidationError(QStringLiteral("Operação cancelada pelo usuário"));
        // Ordered by brand and id: a page boundary never skips or repeats a row.
        IConsultaPtr fotos = NovaConsultaNoContexto({});
        fotos->GetSQL().SetText(QStringLiteral(
            "select first (:primeiros) skip (:pular) p.id, p.acodproduto, p.areferencia, p.acodbarras, p.adescricao,\n"
            "  p.gfotoproduto, p.marca_id cod_marca, m.descricao descr_marca\n"
            "from produtos p\n"
            "  left join marcas m on (p.marca_id = m.id)\n"
            "where octet_length(p.gfotoproduto) > 0 and p.acodempresa = :acodempresa\n"
            "order by m.descricao, p.id"));
        fotos->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        fotos->ParamByName(QStringLiteral("primeiros")).SetAsInteger(TamanhoPaginaFotos);
        fotos->ParamByName(QStringLiteral("pular")).SetAsInteger(deslocamento);
        fotos->Open();
        for (fotos->First(); !fotos->Eof(); fotos->Next()) {
            const QString codigo = fotos->FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
            const QString descricao = fotos->FieldByName(QStringLiteral("adescricao")).AsString().trimmed();
            if (Progresso(QStringLiteral("Processando... %1/%2 Produto: %3-%4").arg(pagina).arg(paginas).arg(codigo, descricao),
                          pagina, paginas))
                throw uAppCore::EValidationError(QStringLiteral("Operação cancelada pelo usuário"));
            QString pasta = Pasta;
            TField& marca = fotos->FieldByName(QStringLiteral("cod_marca"));
            if (PorMarca && !marca.IsNull()) {
                pasta += u'/' + TQDImageViewUtils::NomeArquivoSeguro(
                                    QStringLiteral("%1-%2")
                                        .arg(marca.AsInteger(), 5, 10, QChar(u'0'))
                                        .arg(fotos->FieldByName(QStringLiteral("descr_marca")).AsString().trimmed()));
                QDir().mkpath(pasta);
            }
            const QString nome = TQDImageViewUtils::NomeArquivoSeguro(fotos->FieldByName(chave).AsString().trimmed());
            try {
                SalvarImagem(fotos->FieldByName(QStringLiteral("gfotoproduto")).AsBytes(), pasta + u'/' + nome + QStringLiteral(".PNG"));
            } catch (const EReadError&) {
                // One unreadable photo does not stop the others.
                Ignoradas << codigo + QStringLiteral(" - ") + descricao;
                GetLogger()->WarnFmt(QStringLiteral("A foto do produto %s não é uma imagem legível e foi ignorada"),
                                     {codigo});
            }
        }
    }
    bool cancelar = false;
    if (OnProgresso) OnProgresso(QStringLiteral("Processo concluído"), paginas, paginas, cancelar);
}
